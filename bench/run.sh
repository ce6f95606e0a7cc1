#!/usr/bin/env bash
# Page-server benchmark: requests per second and latency percentiles for the
# start page and the largest embedded script at 1 and 16 connections, and the
# median time of one answer of that script on one connection against the
# median of a warm decoder loop on the same file, in rounds taken in turns
# (goal: the rounds' median ratio 1.2 or less), with the product front end.
#
#   bench/run.sh [seconds per run, default 10]
#
# Builds the front end (web/ -> dist/) and the benchmark host in build/, then
# measures inside a network namespace of its own. Results: bench/results/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/use-project-node.sh
root=$PWD
duration=${1:-10}

if ! command -v wrk >/dev/null; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q --no-install-recommends wrk
fi

(cd web && npm run build >/dev/null)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target page-server-bench -j "$(nproc)" >/dev/null
host=$root/build/bench/page-server-bench
mkdir -p bench/results
out=bench/results/$(date -u +%Y%m%dT%H%M%SZ).txt

script=$("$host" largest-script)
exec "$root/tests/with-own-net.sh" bash -s -- "$host" "$script" "$duration" "$out" <<'INNER'
set -euo pipefail
host=$1 script=$2 duration=$3 out=$4
"$host" serve >/dev/null &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null || true' EXIT
for _ in $(seq 100); do (exec 3<>/dev/tcp/127.0.0.1/9527) 2>/dev/null && break; sleep 0.05; done

{
  echo "# page server, $(nproc) cores, ${duration}s per run"
  printf '%-34s %5s %10s %9s %9s %9s %9s\n' path conns req/s p50 p75 p90 p99
  for path in / "$script"; do
    for conns in 1 16; do
      threads=$(( conns < 4 ? conns : 4 ))
      report=$(wrk -t "$threads" -c "$conns" -d "${duration}s" --latency "http://127.0.0.1:9527$path")
      rps=$(awk '/Requests\/sec/ {print $2}' <<<"$report")
      pct() { awk -v p="$1%" '$1 == p {print $2}' <<<"$report"; }
      printf '%-34s %5s %10s %9s %9s %9s %9s\n' "$path" "$conns" "$rps" "$(pct 50)" "$(pct 75)" "$(pct 90)" "$(pct 99)"
    done
  done
  echo
  # Medians on both sides, taken in turns a second at a time: on a busy
  # machine the means follow whatever else runs at the moment, and two
  # medians taken at different moments measure the machine's load as much as
  # the server. The figure is the median of the rounds' ratios.
  echo "# the same script: one answer on one connection against the warm decoder (medians, 9 rounds in turns)"
  ratios=()
  for round in $(seq 9); do
    warm=$("$host" warm-decode "$script" 200 | sed 's/.*p50_us=\([0-9.]*\).*/\1/')
    answer=$(wrk -t 1 -c 1 -d 1s --latency "http://127.0.0.1:9527$script" | awk '$1 == "50%" {print $2}')
    line=$(awk -v answer="$answer" -v warm="$warm" 'BEGIN {
      us = answer + 0
      if (answer ~ /ms$/) us *= 1e3; else if (answer ~ /[0-9]s$/) us *= 1e6
      printf "%.0f %.0f %.3f", us, warm, us / warm }')
    read -r us warm_us ratio <<<"$line"
    echo "round $round: answer $us us, warm decoder $warm_us us, $ratio"
    ratios+=("$ratio")
  done
  median=$(printf '%s\n' "${ratios[@]}" | sort -n | sed -n 5p)
  echo "one connection: answer/decoder = $median, the median of the rounds (goal 1.20 or less)"
} | tee "$out"
INNER
