#!/usr/bin/env bash
# Bridge benchmark: round trips, reading a 10 MB capture, start to page loaded.
#
#   bench/bridge/run.sh
#
# Builds in build/, runs the window under Xvfb with openbox in a network
# namespace of its own. Results: bench/results/bridge-<time>.txt.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target bridge-bench -j "$(nproc)" >/dev/null
mkdir -p bench/results
out=$root/bench/results/bridge-$(date -u +%Y%m%dT%H%M%SZ).txt
exec "$root/tests/with-own-net.sh" xvfb-run -a -s "-screen 0 1600x1000x24" \
  "$root/build/bench/bridge/bridge-bench" "$root/build/brambleworth-bridge-bench" "$out"
