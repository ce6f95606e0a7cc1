#!/usr/bin/env bash
# Focus graph benchmark. In Debian's chromium, signed in on the Focus page
# with its canvases running, for a queue of 20 lenses x 15 resources: the time
# from the queue's answer to the first frame with every node and edge drawn
# (over goal switches, the graph view kept), and the frame intervals (median,
# p95, p99, frames over 20 ms) while panning the view and while dragging a
# node; also the layout alone in Node.
#
#   bench/focus-graph/run.sh [seconds per gesture, default 10]
#
# Builds the stand-in front end (build/dist-standin), then measures inside a
# network namespace of its own, against the stand-in service and a static
# page server. Results: bench/results/. It is not a test and never fails the
# build.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/use-project-node.sh
seconds=${1:-10}

(cd web && npm run build:standin >/dev/null 2>&1)
mkdir -p bench/results
out=$PWD/bench/results/focus-graph-$(date -u +%Y%m%dT%H%M%SZ).txt
cd web
exec ../tests/with-own-net.sh npx tsx ../bench/focus-graph/measure.mts "$seconds" "$out"
