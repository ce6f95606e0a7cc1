#!/usr/bin/env bash
# The workspace's PDF preview inside the real window, sandboxed: signs the
# demo learner in and opens a PDF of twelve coloured pages, whose first page
# the web view's own viewer must draw in the preview. Then it opens a ".pdf"
# link served as HTML by a page of another origin, which, with no click,
# saves a file and sets top.location to the application's help page: the
# window must stay on the workspace, the page must see its navigation
# refused, and the download folder must stay empty.
#   frames_in_window.sh <brambleworth-standin> <repository> <folder for the captures> <wait-for-window-manager> <page-element>
set -euo pipefail
exe=$1 repo=$2 out=$3 wait_for_window_manager=$4 page_element=$5
mkdir -p "$out"
work=$(mktemp -d)
source "$(dirname "$0")/window_session.sh"
source "$(dirname "$0")/snapshot_session.sh"
failure_capture="$out/frames-window-failed.png"
trap finish_session EXIT

home="$work/home"
downloads="$home/Fetched"
mkdir -p "$home/.config"
printf 'XDG_DOWNLOAD_DIR="$HOME/Fetched"\n' >"$home/.config/user-dirs.dirs"

# The page posing as a PDF: magenta while it tries, cyan once the window
# refused to move (a moved window shows the help centre, never cyan).
POSING=http://127.0.0.1:8790
node -e '
  const page = `<!doctype html><title>Posing</title><body style="margin:0;height:100vh;background:#ff00ff"><script>
    const link = document.createElement("a");
    link.href = "data:text/plain,planted";
    link.download = "planted.txt";
    document.body.append(link);
    link.click();
    try { top.location = "http://localhost:9527/help"; } catch (refused) { document.body.style.background = "#00ffff"; }
  </script></body>`;
  require("http").createServer((req, res) => { res.writeHead(200, { "Content-Type": "text/html" }); res.end(page); }).listen(8790, "127.0.0.1");
' >"$work/posing.log" 2>&1 &
pids+=($!)

start_desktop "$wait_for_window_manager"
start_standin "$repo"
posing_answers() { curl -s -o /dev/null "$POSING/"; }
await 10 posing_answers || fail "the posing page did not start"
standin_session
space_with_page "Window twelve" "Twelve pages" "$S/snapshot-fixtures/twelve-pages.pdf" >/dev/null
space_with_page "Window posing" "Posing paper" "$POSING/paper.pdf" >/dev/null

start_app "$exe" HOME="$home" XDG_CONFIG_HOME="$home/.config"
sign_in_demo
await 60 signed_in || fail "the header did not show after signing in"

# The preview's region below its header, narrow (400 px) or widened.
preview_share() { # narrow or wide, colour
  local w
  [ "$1" = narrow ] && w=360 || w=700
  share 20 260 "$w" 300 "$2"
}
# The first page's colour (40, 200, 90) over most of the preview.
first_page_shown() { awk -v p="$(preview_share "$1" 28c85a)" 'BEGIN { exit !(p > 0.6) }'; }
open_wide_preview "Window twe" "Window twelve" first_page_shown
convert "$work/shot.ppm" "$out/frames-window-pdf.png"

# Cyan in the preview, narrow and then widened, is the posing page still
# framed in the workspace after its navigation was refused; a download it
# had been let start would be in the folder by then.
posing_refused() { awk -v c="$(preview_share "$1" 00ffff)" 'BEGIN { exit !(c > 0.9) }'; }
open_wide_preview "Window pos" "Window posing" posing_refused
convert "$work/shot.ppm" "$out/frames-window-posing.png"
[ -z "$(ls -A "$downloads" 2>/dev/null)" ] || fail "the posing page saved a file: $(ls -A "$downloads")"
close_app
echo "PASS: the sandboxed preview showed the PDF's first page; a page posing as a PDF neither moved the window nor saved a file"
