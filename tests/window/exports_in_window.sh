#!/usr/bin/env bash
# The map action bar's exports inside the real window: signs the demo learner
# in, opens the stand-in's router repository in the workspace and saves its
# four exports through WebKitGTK's downloads into the user's download folder
# (a temporary HOME whose XDG folders name one), then reads them back: the
# names as the page chose them, a repeat numbered " (1)", a title that
# climbs folders giving one file in the
# folder, the PNG's size and ink, the questions document's "Page 2 of 5" and
# each document's first page drawn with ink. "Copy map" must fill the X
# clipboard.
#   exports_in_window.sh <brambleworth-standin> <repository> <folder for the captures> <wait-for-window-manager> <page-element>
set -euo pipefail
exe=$1 repo=$2 out=$3 wait_for_window_manager=$4 page_element=$5
mkdir -p "$out"
work=$(mktemp -d)
source "$(dirname "$0")/window_session.sh"
source "$(dirname "$0")/action_bar_session.sh"
failure_capture="$out/exports-window-failed.png"
trap finish_session EXIT

home="$work/home"
downloads="$home/Fetched"
mkdir -p "$home/.config"
printf 'XDG_DOWNLOAD_DIR="$HOME/Fetched"\n' >"$home/.config/user-dirs.dirs"

api() { # method path [json]
  curl -sf -X "$1" -H "Authorization: Bearer $token" -H 'Content-Type: application/json' \
    ${3:+--data "$3"} "http://127.0.0.1:8787/api/v1$2"
}
describe() { (cd "$repo/web" && exec ./node_modules/.bin/tsx e2e/harness/describeExport.ts "$@"); }
field() { node -e 'const v = JSON.parse(process.argv[1])[process.argv[2]]; console.log(typeof v === "string" ? v : JSON.stringify(v))' "$1" "$2"; }

start_desktop "$wait_for_window_manager"
start_standin "$repo"
token=$(curl -sf -X POST -H 'Content-Type: application/json' --data '{"email":"demo@brambleworth.test"}' \
  http://127.0.0.1:8787/__standin/session | node -e 'process.stdin.on("data", (d) => console.log(JSON.parse(d).sessionToken))')
# Each space keeps one resource, so its card is the one to open: the
# repository, and a page whose title climbs folders.
api PUT /spaces/space-web '{"resources":[{"title":"tiny-router","url":"https://github.com/example/tiny-router"}]}' >/dev/null &&
  api PUT /spaces/space-ml '{"resources":[{"title":"../../x/y","url":"https://blog.example.org/climbing"}]}' >/dev/null ||
  fail "the stand-in did not take the spaces' new links"

start_app "$exe" HOME="$home" XDG_CONFIG_HOME="$home/.config"
sign_in_demo
await 60 signed_in || fail "the header did not show after signing in"

# A download from the bar's menu; waits for its file to appear (a name or a
# pattern of names), no temporary file staying behind and no other file
# coming with it. Sets `saved` to the new file's name.
files() { if [ -d "$downloads" ]; then ls -A "$downloads" | wc -l; else echo 0; fi; }
saved_as() { # name pattern
  saved=$(cd "$downloads" 2>/dev/null && compgen -G "$1" || true)
  [ -n "$saved" ] && [ -z "$(find "$downloads" -name '.*.part')" ]
}
download() { # menu item, name pattern
  local before
  before=$(files)
  choose "Download options" "$1"
  await 60 saved_as "$2" || fail "no $2 in the download folder: $(ls -A "$downloads" 2>&1)"
  [ "$(files)" -eq $((before + 1)) ] || fail "the download of $2 brought more than one file: $(ls -A "$downloads")"
}

open_only_resource 'Web Cr' 'Web Craft'
copied_map tiny-router || fail "Copy map did not fill the clipboard: ${map:-nothing}"
capture
convert "$work/shot.ppm" "$out/exports-window.png"

download "Download map (.png)" tiny-router.png
download "Download map (PDF)" tiny-router-map.pdf
download "Download highlights (PDF)" 'tiny-router-*Z.pdf'
highlights=$saved
# The page names it with the time's colons; WebKit hands the window the
# name with each written as "_" (as chromium saves it too), and the window
# keeps what it is handed.
[[ $highlights =~ ^tiny-router-[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}[:_][0-9]{2}[:_][0-9]{2}\.[0-9]{3}Z\.pdf$ ]] ||
  fail "the highlights are not under the page's name: '$highlights'"
download "Download questions (PDF)" tiny-router-questions.pdf
download "Download map (.png)" 'tiny-router (1).png'

documents=(tiny-router-map.pdf "$highlights" tiny-router-questions.pdf)
mapfile -t described < <(describe "$downloads/tiny-router.png" "${documents[@]/#/$downloads/}")
[ ${#described[@]} -eq 4 ] || fail "the exports could not all be read back: ${described[*]}"
png=${described[0]}
echo "tiny-router.png: $png"
node -e 'const p = JSON.parse(process.argv[1]); process.exit((p.width >= 3200 || p.height >= 2400) && p.ink > 0.001 ? 0 : 1)' "$png" ||
  fail "the PNG is not the rendered map: $png"
for i in 0 1 2; do
  name=${documents[i]} pdf=${described[i + 1]}
  [ "$(field "$pdf" pageSize)" = '595.28 x 841.89 pts (A4)' ] || fail "$name is not A4: $pdf"
  node -e 'process.exit(JSON.parse(process.argv[1]).firstPageInk > 0.001 ? 0 : 1)' "$pdf" || fail "$name's first page is blank"
done
questions=${described[3]}
[ "$(field "$questions" pages)" = 5 ] || fail "the questions document has $(field "$questions" pages) pages, not 5"
grep -q 'Page 2 of 5' <<<"$(field "$questions" secondPageText)" || fail "no 'Page 2 of 5' on the questions' second page"

# A title that climbs folders gives one file, in the folder: WebKit hands
# the window only the name's last part ("y.png"); a name that reaches the
# window whole has its slashes written as "_".
open_only_resource 'Machine Learn' 'Machine Learning Foundations'
copied_map '../../x/y' || fail "the page with the climbing title did not open: ${map:-nothing}"
download "Download map (.png)" '*y.png'
[ -z "$(find "$work" -name y -o -name x)" ] || fail "a download left the folder: $(find "$work" -name y -o -name x)"

ls -A "$downloads"
close_app
echo "PASS: the exports land in the download folder under their names and open"
