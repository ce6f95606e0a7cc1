#!/usr/bin/env bash
# The window part of the snapshot benchmark, run by bench/capture/run.sh
# under Xvfb in a network namespace of its own: a page of four quadrants in
# the workspace's widened preview, snapshotted through the shell's window
# capture and saved, once to warm up (a preview's first capture waits half a
# second more) and then a few passes, timing the click on "Screenshot" to
# the "Screenshot Preview" dialog's Save showing and the click on "Save" to
# the stand-in holding the uploaded JPEG, and reading the web process's peak
# memory over each pass.
#   window.sh <brambleworth-standin> <repository> <wait-for-window-manager> [passes]
set -euo pipefail
exe=$1 repo=$2 wait_for_window_manager=$3 passes=${4:-5}
work=$(mktemp -d)
# shellcheck source=../../tests/window/window_session.sh
source "$repo/tests/window/window_session.sh"
# shellcheck source=../../tests/window/snapshot_session.sh
source "$repo/tests/window/snapshot_session.sh"
trap finish_session EXIT

start_desktop "$wait_for_window_manager"
start_standin "$repo"
standin_session
space_with_page "Bench quadrants" "Four quadrants" "$S/snapshot-fixtures/quadrants.html" >/dev/null
start_app "$exe"
sign_in_demo
await_capture 60 header_bar_shown || fail "the header did not show after signing in"
open_wide_preview "Bench quad" quadrants_shown

now_ms() { echo $(($(date +%s%N) / 1000000)); }
web_processes() { pgrep -P "$app" -f WebKitWebProcess || true; }
web_memory_kib() { # VmHWM or VmRSS: the largest of the web processes'
  local pid kib most=0
  for pid in $(web_processes); do
    kib=$(awk -v field="$1:" '$1 == field { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
    [ "${kib:-0}" -gt "$most" ] && most=$kib
  done
  echo "$most"
}
# When the stand-in had read the whole upload, in ms since the epoch, from
# its request log: listing the uploads instead would decode every stored
# JPEG on the stand-in's one thread and hold up the upload being measured.
upload_held_at() {
  curl -sf "$S/__standin/requests" |
    json 'v.filter((e) => e.method === "POST" && e.url.split("?")[0].endsWith("/uploadFile")).map((e) => Date.parse(e.at))[0] ?? ""'
}
# median and p95 as the browser benchmarks take them: the value at that rank of the sorted passes.
figures() { # unit values...
  node -e '
    const [unit, ...values] = process.argv.slice(1);
    const sorted = values.map(Number).sort((a, b) => a - b);
    const at = (p) => sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
    console.log(`median ${at(50)} ${unit}, p95 ${at(95)} ${unit}`);
  ' "$@"
}

shown=() saved=() peaks=() looks=()
# One snapshot: "Screenshot" until a capture of the window shows the
# dialog's Save, which is known to within one look at the window; then
# "Save" until the stand-in holds the upload; then the dialog gone.
snapshot_once() { # label
  local start looked last before held peak
  curl -sf -X DELETE "$S/__standin/requests"
  for pid in $(web_processes); do echo 5 >"/proc/$pid/clear_refs"; done
  start=$(now_ms)
  take_snapshot
  last=$start before=0
  while :; do
    capture
    looked=$(now_ms)
    save_found && break
    looks+=($((looked - last)))
    last=$looked before=$((looked - start))
    [ $((looked - start)) -lt 60000 ] || fail "the Screenshot Preview dialog did not open within 60 s"
  done
  shown+=($((looked - start)))
  start=$(now_ms)
  # shellcheck disable=SC2086
  xdotool mousemove --window "$window" $save click 1
  until held=$(upload_held_at) && [ -n "$held" ]; do
    [ $(($(now_ms) - start)) -lt 60000 ] || fail "the stand-in had no upload within 60 s of Save"
    sleep 0.1
  done
  saved+=($((held - start)))
  peak=$(web_memory_kib VmHWM)
  peaks+=($((peak / 1024)))
  await_capture 30 eval '! save_found' || fail "the Screenshot Preview dialog did not close"
  echo "window, $1: dialog's Save shown after ${shown[-1]} ms (not yet at $before ms), JPEG at the stand-in ${saved[-1]} ms after Save, web process peak $((peak / 1024)) MiB, $(($(web_memory_kib VmRSS) / 1024)) MiB resident once the dialog closed"
}

echo "window, web process before the first snapshot: $(($(web_memory_kib VmRSS) / 1024)) MiB resident"
snapshot_once 'warm-up'
shown=() saved=() peaks=() looks=()
for pass in $(seq "$passes"); do snapshot_once "pass $pass"; done

echo "window, \"Screenshot\" to the dialog's Save shown ($passes passes; one look at the window took $(figures ms "${looks[@]}")): $(figures ms "${shown[@]}")"
echo "window, \"Save\" to the JPEG at the stand-in ($passes passes): $(figures ms "${saved[@]}")"
echo "window, web process peak over a pass ($passes passes): $(figures MiB "${peaks[@]}")"
# What the stand-in got: the uploads' types, pixels and sizes.
uploads | json '`window, uploads: ${v.length}, ${[...new Set(v.map((u) => `${u.contentType} ${u.width} × ${u.height} px`))].join(", ")}, ${v.map((u) => Math.round(u.size / 1024)).join(" ")} KiB`' ||
  fail "the stand-in's uploads could not be read"
close_app
