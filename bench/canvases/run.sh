#!/usr/bin/env bash
# Canvas benchmark: what the home page's always-running starfield and drifting
# avatars cost. In Debian's chromium, signed in, idle for a while after the
# avatars start, at 1280 x 800 and 1920 x 1080: frame intervals (median, p95,
# p99, frames over 20 ms) and CPU time as a share of one core, per process
# kind; the same on the spaces page as the baseline.
#
#   bench/canvases/run.sh [seconds per run, default 30]
#
# Builds the stand-in front end (build/dist-standin), then measures inside a
# network namespace of its own, against the stand-in service and a static
# page server (the native window would render a page of its own meanwhile).
# Results: bench/results/. It is not a test and never fails the build.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/use-project-node.sh
seconds=${1:-30}

(cd web && npm run build:standin >/dev/null 2>&1)
mkdir -p bench/results
out=$PWD/bench/results/canvases-$(date -u +%Y%m%dT%H%M%SZ).txt
cd web
exec ../tests/with-own-net.sh npx tsx ../bench/canvases/measure.mts "$seconds" "$out"
