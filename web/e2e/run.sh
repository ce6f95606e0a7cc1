#!/usr/bin/env bash
# Runs the browser tests, split into shards that run side by side. Each shard
# lives in a network namespace of its own with its own stand-in service
# (8787), page server (9527) and chromium, so shards never meet each other or
# another process on this machine that uses those ports; each also gets a
# private X display for the page server's window.
#   e2e/run.sh                 every file, E2E_SHARDS shards (default by cores)
#   e2e/run.sh <vitest args>   one shard with those arguments (files, -t ...)
set -euo pipefail
cd "$(dirname "$0")/.."
source ../scripts/use-project-node.sh

if [ ! -f ../build/dist-standin/index.html ]; then
  echo "build/dist-standin is missing: run 'npm run build:standin' first" >&2
  exit 1
fi

# A shard keeps about two cores busy (chromium, the page server's web view,
# the stand-in); on a machine already busy with other work, fewer shards
# keep each test's timing close to an idle run's. Idle cores are read from
# one second of /proc/stat, which, unlike the load average, does not count
# the build that has just finished.
default_shards() {
  local cores idle shards
  cores=$(nproc)
  idle=$( { head -n1 /proc/stat; sleep 1; head -n1 /proc/stat; } | awk -v cores="$cores" '
    { busy = $2 + $3 + $4 + $7 + $8; total = busy + $5 + $6 }
    NR == 1 { b = busy; t = total }
    NR == 2 { print int(cores * (1 - (busy - b) / (total - t)) + 0.5) }')
  shards=$(( idle / 2 ))
  [ "$shards" -gt 4 ] && shards=4
  [ "$shards" -lt 1 ] && shards=1
  echo "$shards"
}

if [ $# -gt 0 ]; then
  shards=1
else
  shards=${E2E_SHARDS:-$(default_shards)}
fi

# One shard: a namespace, an X server, then vitest on this shard's share of
# the files. The X server picks its display itself (-displayfd); inside a
# namespace of its own each finds the first one free, so every shard's is
# ":0". An X server compiles its keymap at start into a file named for its
# display, shared by the whole machine: two starting at once read each
# other's half-written file, and one exits with "Failed to compile keymap".
# The servers of every shard and every run on this machine therefore start
# one at a time, under one lock, each holding it until it is ready.
run_shard() {
  local index=$1 count=$2
  shift 2
  unshare -n bash -c '
    set -euo pipefail
    ip link set lo up
    display_file=$(mktemp)
    xvfb_log=$(mktemp)
    exec 4>/tmp/brambleworth-xvfb-start.lock
    flock 4
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$display_file" 2>"$xvfb_log" 4>&- &
    xvfb=$!
    trap "kill $xvfb 2>/dev/null || true; rm -f \"$display_file\" \"$xvfb_log\"" EXIT
    for _ in $(seq 300); do
      [ -s "$display_file" ] && break
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.1
    done
    flock -u 4
    exec 4>&-
    [ -s "$display_file" ] || { echo "Xvfb did not start:" >&2; cat "$xvfb_log" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$display_file")"
    index=$1 count=$2
    shift 2
    if [ "$count" -gt 1 ]; then
      npx vitest run --config e2e/vitest.config.ts --shard="$index/$count" "$@"
    else
      npx vitest run --config e2e/vitest.config.ts "$@"
    fi
  ' bash "$index" "$count" "$@"
}

if [ "$shards" -eq 1 ]; then
  run_shard 1 1 "$@"
  exit
fi

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
pids=()
for index in $(seq 1 "$shards"); do
  run_shard "$index" "$shards" >"$logs/$index.log" 2>&1 &
  pids+=($!)
done

# Shards that passed print first and those that failed last, each failing
# test then named again with its error's first line (a shard that failed
# before its tests, by its last line): a log read from its end (a CI page
# shows only its tail) starts with what went wrong.
statuses=()
for index in $(seq 1 "$shards"); do
  status=0
  wait "${pids[$((index - 1))]}" || status=$?
  statuses+=("$status")
done
print_shard() {
  printf '\n==> Browser tests, shard %s of %s (exit %s)\n' "$1" "$shards" "${statuses[$(($1 - 1))]}"
  cat "$logs/$1.log"
}
failed=()
for index in $(seq 1 "$shards"); do
  if [ "${statuses[$((index - 1))]}" -eq 0 ]; then print_shard "$index"; else failed+=("$index"); fi
done
for index in "${failed[@]}"; do print_shard "$index"; done
[ "${#failed[@]}" -eq 0 ] && exit 0
printf '\n==> Browser tests that failed\n'
for index in "${failed[@]}"; do
  sed 's/\x1b\[[0-9;]*m//g' "$logs/$index.log" | awk -v shard="$index" '
    /^ FAIL / { name = $0; sub(/^ FAIL +/, "", name); want = 1; next }
    want && /(Error|error):/ { sub(/^ +/, ""); printf "shard %s: %s\n    %s\n", shard, name, substr($0, 1, 300); want = 0; named++ }
    NF { last = $0 }
    END { if (!named) printf "shard %s: %s\n", shard, substr(last, 1, 300) }'
done
exit 1
