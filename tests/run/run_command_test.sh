#!/usr/bin/env bash
# The run command as a user meets it, after a full build (the test command's):
# with 8787 taken it stops before building, saying why; run again with nothing
# changed it installs and builds nothing and reaches the window in seconds;
# closing the window ends every process it started. Run it in a network
# namespace of its own, on an X display of its own:
#   tests/with-own-net.sh xvfb-run -a tests/run/run_command_test.sh
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
failure_capture="$repo/build/window-captures/run-command-failed.png"
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "FAIL: $*" >&2
  echo "--- wmctrl -lpG" >&2
  wmctrl -lpG >&2 2>&1 || true
  echo "--- xwininfo -root -tree" >&2
  xwininfo -root -tree >&2 2>&1 || true
  mkdir -p "$(dirname "$failure_capture")"
  import -window "${window:-root}" "$failure_capture" 2>/dev/null && echo "--- the window at the failure: $failure_capture" >&2
  for log in "$work"/*.log; do echo "--- $log" >&2; tail -n 30 "$log" >&2; done
  exit 1
}
# shellcheck source=../await.sh
source "$repo/tests/await.sh"

# With the stand-in's port taken.
port_taken() { (exec 3<>/dev/tcp/127.0.0.1/8787) 2>/dev/null; }
node -e "require('net').createServer().listen(8787, '127.0.0.1')" &
holder=$!
pids+=("$holder")
await 10 port_taken || fail "nothing listened on 8787 to take it"
if "$repo/scripts/run.sh" >"$work/taken.log" 2>&1; then fail "run.sh went on with 8787 taken"; fi
grep -q "Port 8787 is already in use, and the stand-in service needs it." "$work/taken.log" || fail "no word on the taken port"
grep -q "==> " "$work/taken.log" && fail "run.sh began installing or building with 8787 taken"
kill "$holder"
wait "$holder" 2>/dev/null || true

# Run again with nothing changed: to the window, timed. Openbox answers
# before it manages windows, so the build's probe waits until it does.
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
"$repo/build/tests/window/wait-for-window-manager" || fail "openbox did not start managing windows"
started=$(date +%s%N)
setsid "$repo/scripts/run.sh" >"$work/run.log" 2>&1 &
run=$!
pids+=("$run")
# The window titled Brambleworth of a process that run.sh started; sets `window` to its id.
window=
own_window() {
  local pid
  kill -0 "$run" 2>/dev/null || fail "run.sh ended before the window opened"
  for pid in $(wmctrl -lp 2>/dev/null | awk '$NF == "Brambleworth" { print $3 }'); do
    if [ "$(ps -o sid= -p "$pid" 2>/dev/null | tr -d ' ')" = "$run" ]; then
      window=$(wmctrl -lp | awk -v pid="$pid" '$3 == pid && $NF == "Brambleworth" { print $1; exit }')
      return 0
    fi
  done
  return 1
}
await 60 own_window || fail "no window titled Brambleworth within a minute"
seconds=$((($(date +%s%N) - started) / 1000000))
grep -q "package-lock.json has not changed since the last install: skipping npm ci" "$work/run.log" || fail "npm ci was not skipped"
grep -q "Nothing under web/ changed since the last build: keeping build/dist-standin" "$work/run.log" || fail "the front end was built again"
grep -q "Sign in with the sample account: e-mail demo@brambleworth.test, name Demo Learner." "$work/run.log" || fail "no word on the sample account"

# Closing the window, by its id, ends run.sh, the stand-in and the window's session bus.
wmctrl -i -c "$window"
run_ended() { ! kill -0 "$run" 2>/dev/null; }
await 20 run_ended || fail "run.sh did not end when the window closed"
wait "$run" || fail "run.sh ended with $?"
session_empty() { [ -z "$(pgrep -s "$run" || true)" ]; }
await 10 session_empty || fail "processes outlived the window: $(pgrep -a -s "$run" || true)"
echo "PASS: run.sh stops on a taken port before building; run again it reached the window in $(printf '%d.%03d' $((seconds / 1000)) $((seconds % 1000))) s and left nothing behind"
