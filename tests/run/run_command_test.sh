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
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do echo "--- $log" >&2; tail -n 30 "$log" >&2; done
  exit 1
}

# With the stand-in's port taken.
node -e "require('net').createServer().listen(8787, '127.0.0.1')" &
holder=$!
pids+=("$holder")
for _ in $(seq 50); do (exec 3<>/dev/tcp/127.0.0.1/8787) 2>/dev/null && break; sleep 0.1; done
if "$repo/scripts/run.sh" >"$work/taken.log" 2>&1; then fail "run.sh went on with 8787 taken"; fi
grep -q "Port 8787 is already in use, and the stand-in service needs it." "$work/taken.log" || fail "no word on the taken port"
grep -q "==> " "$work/taken.log" && fail "run.sh began installing or building with 8787 taken"
kill "$holder"
wait "$holder" 2>/dev/null || true

# Run again with nothing changed: to the window, timed.
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
started=$(date +%s%N)
setsid "$repo/scripts/run.sh" >"$work/run.log" 2>&1 &
run=$!
pids+=("$run")
window=
for _ in $(seq 600); do
  window=$(wmctrl -l 2>/dev/null | awk '$NF == "Brambleworth" { print $1; exit }')
  [ -n "$window" ] && break
  kill -0 "$run" 2>/dev/null || fail "run.sh ended before the window opened"
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled Brambleworth within a minute"
seconds=$(( ($(date +%s%N) - started) / 1000000 ))
grep -q "package-lock.json has not changed since the last install: skipping npm ci" "$work/run.log" || fail "npm ci was not skipped"
grep -q "Nothing under web/ changed since the last build: keeping build/dist-standin" "$work/run.log" || fail "the front end was built again"
grep -q "Sign in with the sample account: e-mail demo@brambleworth.test, name Demo Learner." "$work/run.log" || fail "no word on the sample account"

# Closing the window ends run.sh, the stand-in and the window's session bus.
wmctrl -c Brambleworth
for _ in $(seq 100); do kill -0 "$run" 2>/dev/null || break; sleep 0.1; done
kill -0 "$run" 2>/dev/null && fail "run.sh did not end when the window closed"
wait "$run" || fail "run.sh ended with $?"
for _ in $(seq 30); do [ -z "$(pgrep -s "$run" || true)" ] && break; sleep 0.1; done
left=$(pgrep -a -s "$run" || true)
[ -z "$left" ] || fail "processes outlived the window: $left"
echo "PASS: run.sh stops on a taken port before building; run again it reached the window in $(printf '%d.%03d' $((seconds / 1000)) $((seconds % 1000))) s and left nothing behind"
