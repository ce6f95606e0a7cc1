#!/usr/bin/env bash
# The window part of the exports benchmark, run by bench/exports/run.sh under
# Xvfb in a network namespace of its own: the 21 × 5 × 4 map's PNG and map
# PDF saved through WebKitGTK's downloads, three times each, timing the menu
# choice to the finished file and reading the web process's peak memory;
# then the 40 × 5 × 4 map, which must save nothing, timed to its refusal.
#   window.sh <brambleworth-standin> <repository> <wait-for-window-manager>
set -euo pipefail
exe=$1 repo=$2 wait_for_window_manager=$3
work=$(mktemp -d)
source "$repo/tests/window/window_session.sh"
source "$repo/tests/window/action_bar_session.sh"
trap finish_session EXIT

home="$work/home"
downloads="$home/Downloads"
mkdir -p "$home"

start_desktop "$wait_for_window_manager"
(cd "$repo/web" && exec npx tsx ../bench/exports/largeMapStandin.ts) >"$work/standin.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do curl -s -o /dev/null http://127.0.0.1:8787/ && break; sleep 0.2; done
token=$(curl -sf -X POST -H 'Content-Type: application/json' --data '{"email":"demo@brambleworth.test"}' \
  http://127.0.0.1:8787/__standin/session | node -e 'process.stdin.on("data", (d) => console.log(JSON.parse(d).sessionToken))')
curl -sf -X PUT -H "Authorization: Bearer $token" -H 'Content-Type: application/json' \
  --data '{"resources":[{"title":"tiny-router","url":"https://github.com/example/tiny-router"}]}' \
  http://127.0.0.1:8787/api/v1/spaces/space-web >/dev/null
curl -sf -X PUT -H "Authorization: Bearer $token" -H 'Content-Type: application/json' \
  --data '{"resources":[{"title":"Gradient descent, step by step","url":"https://blog.example.org/gradient-descent"}]}' \
  http://127.0.0.1:8787/api/v1/spaces/space-ml >/dev/null

start_app "$exe" HOME="$home" XDG_CONFIG_HOME="$home/.config"
sign_in_demo
await_capture 60 header_bar_shown || fail "the header did not show after signing in"
open_only_resource 'Web Craft'
copied_map tiny-router || fail "the large map did not arrive"

web_processes() { pgrep -P "$app" -f WebKitWebProcess || true; }
export_once() { # label, menu position, file name
  local start ms peak=0 pid file="$downloads/$3"
  rm -f "$file"
  for pid in $(web_processes); do echo 5 >"/proc/$pid/clear_refs"; done
  start=$(date +%s%N)
  choose $DOWNLOAD_X "$2"
  for _ in $(seq 1800); do [ -f "$file" ] && break; sleep 0.1; done
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  for pid in $(web_processes); do
    kib=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
    [ "${kib:-0}" -gt "$peak" ] && peak=$kib
  done
  if [ -f "$file" ]; then
    size=$(stat -c %s "$file")
    pixels=
    [[ $3 == *.png ]] && pixels=", $(od -An -tu1 -j16 -N8 "$file" | awk '{ printf "%d × %d px", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')"
    echo "window, $1: $ms ms, web process peak $((peak / 1024)) MiB, saved $((size / 1024)) KiB$pixels"
  else
    echo "window, $1: no file after $ms ms (the export failed), web process peak $((peak / 1024)) MiB"
  fi
  sleep 4 # the outcome toast goes before the next choice
}
for _ in 1 2 3; do export_once 'Download map (.png), 21 × 5 × 4 map' 0 tiny-router.png; done
for _ in 1 2 3; do export_once 'Download map (PDF), 21 × 5 × 4 map' 1 tiny-router-map.pdf; done

open_only_resource 'Machine Learning'
copied_map 'Gradient descent' || fail "the 40 × 5 × 4 map did not arrive"
# The first toast, at the top right over the header (whose darkest grey there
# is bluer), and the failure toast's red icon in it.
toast_shows() { [ -n "$(find_colour 930 16 350 50 48 54 48 54 48 54)" ]; }
refusal_shows() { [ -n "$(find_colour 850 16 430 60 230 255 50 110 50 110)" ]; }
since() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }
# The loading toast turns into the failure toast once the renderer has laid
# the whole map out, which holds the page's thread for 30 to 60 s here; the
# first toast's time tells whether the loading toast was drawn before that.
refused_once() { # label, menu position
  local start loading=- refused=- pid
  for pid in $(web_processes); do echo 5 >"/proc/$pid/clear_refs"; done
  start=$(date +%s%N)
  choose $DOWNLOAD_X "$2"
  until [ "$refused" != - ]; do
    [ "$(since "$start")" -lt 600000 ] || fail "no refusal within 600 s of $1"
    capture
    if toast_shows; then
      [ "$loading" != - ] || loading=$(since "$start")
      ! refusal_shows || refused=$(since "$start")
    fi
    sleep 0.2
  done
  await_capture 60 eval '! toast_shows' || fail "the toasts of $1 did not go"
  local peak=0 kib
  for pid in $(web_processes); do
    kib=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
    [ "${kib:-0}" -gt "$peak" ] && peak=$kib
  done
  if [ -n "$(ls -A "$downloads" 2>/dev/null | grep -i gradient)" ]; then
    echo "window, $1: a file was saved: $(ls -A "$downloads")"
  else
    echo "window, $1: refused after $refused ms (first toast drawn after $loading ms), nothing saved, web process peak $((peak / 1024)) MiB"
  fi
}
refused_once 'Download map (.png), 40 × 5 × 4 map' 0
refused_once 'Download map (PDF), 40 × 5 × 4 map' 1
close_app
