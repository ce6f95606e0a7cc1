#!/usr/bin/env bash
# The window part of the snapshot benchmark, run by bench/capture/run.sh
# under Xvfb in a network namespace of its own: the demo learner's home,
# then a page of four quadrants in the workspace's widened preview, with the
# 40-branch sample map as its insight map, snapshotted through the shell's
# window capture and saved, once to warm up (a preview's first capture
# waits half a second more) and then a few passes, timing the click on
# "Screenshot" to the "Screenshot Preview" dialog's Save showing and the
# click on "Save" to the stand-in holding the uploaded JPEG, and reading the
# web process's memory: its proportional set size (PSS) before the first
# snapshot, after each, after 20 s idle and back on the home page, against
# the first visit of the home page, and its peak over each pass against what
# it held before the pass; each figure beside its goal.
#   window.sh <brambleworth-standin> <repository> <wait-for-window-manager> [passes]
set -euo pipefail
exe=$1 repo=$2 wait_for_window_manager=$3 passes=${4:-5}
work=$(mktemp -d)
# shellcheck source=../../tests/window/window_session.sh
source "$repo/tests/window/window_session.sh"
# shellcheck source=../../tests/window/snapshot_session.sh
source "$repo/tests/window/snapshot_session.sh"
trap finish_session EXIT

# Goals: PSS after the last pass against before the first; a pass's peak
# over what the process held before it, and back home against the first
# home visit, in MiB; the median time to the dialog's Save, in ms.
# The header's logo, which leads home.
HOME_LINK="31 31"
GOAL_PSS_RATIO=1.15 GOAL_PEAK_OVER_MIB=250 GOAL_HOME_MIB=100 GOAL_SHOWN_MS=1200

start_desktop "$wait_for_window_manager"
(cd "$repo/web" && exec ./node_modules/.bin/tsx ../bench/capture/mapStandin.ts) >"$work/standin.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do curl -s -o /dev/null "$S/" && break; sleep 0.2; done
standin_session
# The page's analysis runs complete at once, so the workspace shows its map.
space=$(service POST spaces '{"userId":"user-demo","title":"Bench quadrants","description":"","resources":[]}' | json v.id)
resource=$(service PUT "spaces/$space" "{\"resources\":[{\"title\":\"Four quadrants\",\"url\":\"$S/snapshot-fixtures/quadrants.html\"}]}" | json 'v.resources[0].id')
curl -sf -X POST -H 'Content-Type: application/json' \
  -d "[{\"resourceId\":\"$resource\",\"steps\":[{\"completed\":{\"type\":\"signal\"}}],\"everyRun\":true}]" "$S/__standin/analysis-runs" >/dev/null
start_app "$exe"
sign_in_demo
await_capture 60 header_bar_shown || fail "the header did not show after signing in"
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
web_pss_mib() { # the largest of the web processes' proportional set sizes
  local pid kib most=0
  for pid in $(web_processes); do
    kib=$(awk '$1 == "Pss:" { print $2 }' "/proc/$pid/smaps_rollup" 2>/dev/null || echo 0)
    [ "${kib:-0}" -gt "$most" ] && most=$kib
  done
  echo $((most / 1024))
}
# Whether a figure meets its goal: "met" or "not met".
verdict() { awk -v v="$1" -v goal="$2" 'BEGIN { print (v <= goal ? "met" : "not met") }'; }

# The home page once it has settled: what the first visit holds, the yardstick of the last.
settled_pss() { # seconds: the PSS once it has not grown for that long, or after 30 s
  local last=-1 now stable=0 deadline=$((SECONDS + 30))
  while [ $SECONDS -lt $deadline ] && [ $stable -lt "$1" ]; do
    now=$(web_pss_mib)
    if [ "$now" -le "$last" ]; then stable=$((stable + 1)); else stable=0; fi
    last=$now
    sleep 1
  done
  echo "$last"
}
home_first=$(settled_pss 3)
echo "window, web process on the first visit of the home page: PSS $home_first MiB"
open_wide_preview "Bench quad" quadrants_shown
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

shown=() saved=() peaks=() looks=() overs=() pss_open=() pss_after=()
# One snapshot: "Screenshot" until a capture of the window shows the
# dialog's Save, which is known to within one look at the window; then
# "Save" until the stand-in holds the upload; then the dialog gone.
snapshot_once() { # label
  local start looked last before held peak resident
  curl -sf -X DELETE "$S/__standin/requests"
  for pid in $(web_processes); do echo 5 >"/proc/$pid/clear_refs"; done
  resident=$(web_memory_kib VmRSS)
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
  pss_open+=("$(web_pss_mib)")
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
  overs+=($(((peak - resident) / 1024)))
  await_capture 30 eval '! save_found' || fail "the Screenshot Preview dialog did not close"
  pss_after+=("$(web_pss_mib)")
  echo "window, $1: dialog's Save shown after ${shown[-1]} ms (not yet at $before ms), JPEG at the stand-in ${saved[-1]} ms after Save, web process peak $((peak / 1024)) MiB (${overs[-1]} MiB over what it held before the pass), PSS ${pss_open[-1]} MiB with the dialog open and ${pss_after[-1]} MiB once it closed"
}

pss_before=$(settled_pss 3)
echo "window, web process before the first snapshot: PSS $pss_before MiB, $(($(web_memory_kib VmRSS) / 1024)) MiB resident"
snapshot_once 'warm-up'
shown=() saved=() peaks=() looks=() overs=() pss_open=() pss_after=()
for pass in $(seq "$passes"); do snapshot_once "pass $pass"; done

echo "window, \"Screenshot\" to the dialog's Save shown ($passes passes; one look at the window took $(figures ms "${looks[@]}")): $(figures ms "${shown[@]}")"
echo "window, \"Save\" to the JPEG at the stand-in ($passes passes): $(figures ms "${saved[@]}")"
echo "window, web process peak over a pass ($passes passes): $(figures MiB "${peaks[@]}")"
last_pss=${pss_after[-1]}
ratio=$(awk -v a="$last_pss" -v b="$pss_before" 'BEGIN { printf "%.2f", a / b }')
most_over=$(printf '%s\n' "${overs[@]}" | sort -n | tail -1)
echo "window, PSS before the first snapshot $pss_before MiB, after each: ${pss_after[*]} MiB; after the last ${ratio}× (goal at most ${GOAL_PSS_RATIO}×: $(verdict "$ratio" "$GOAL_PSS_RATIO"))"
echo "window, a pass's peak over what the process held before it: ${overs[*]} MiB, at most $most_over MiB (goal at most $GOAL_PEAK_OVER_MIB MiB: $(verdict "$most_over" "$GOAL_PEAK_OVER_MIB"))"
median_shown=$(figures ms "${shown[@]}" | awk '{ print $2 }')
echo "window, dialog's Save shown: median $median_shown ms (goal at most $GOAL_SHOWN_MS ms: $(verdict "$median_shown" "$GOAL_SHOWN_MS"))"
# Twenty seconds with nothing done, then the home page (the header's logo).
idle_until=$((SECONDS + 20)) idle_peak=0
while [ $SECONDS -lt $idle_until ]; do
  now=$(web_pss_mib)
  [ "$now" -gt "$idle_peak" ] && idle_peak=$now
  sleep 1
done
echo "window, PSS after 20 s idle: $(web_pss_mib) MiB (at most $idle_peak MiB meanwhile)"
xdotool mousemove --window "$window" $HOME_LINK click 1 mousemove --window "$window" 1270 760
home_shown() { ! quadrants_shown wide; }
await_capture 30 home_shown || fail "the home page did not show"
home_last=$(settled_pss 3)
home_over=$((home_last - home_first))
echo "window, PSS back on the home page: $home_last MiB, $home_over MiB over the first visit (goal at most $GOAL_HOME_MIB MiB: $(verdict "$home_over" "$GOAL_HOME_MIB"))"
# What the stand-in got: the uploads' types, pixels and sizes.
uploads | json '`window, uploads: ${v.length}, ${[...new Set(v.map((u) => `${u.contentType} ${u.width} × ${u.height} px`))].join(", ")}, ${v.map((u) => Math.round(u.size / 1024)).join(" ")} KiB`' ||
  fail "the stand-in's uploads could not be read"
close_app
