#!/usr/bin/env bash
# Insight map benchmark: building the graph of a 40-branch analysis (about
# 1,000 nodes) in Node, and in Debian's chromium against the stand-in build
# the time from the map tab's click to every node in view drawn, beside the
# same for a 75-node map and the ratio of the two, from a rename's Enter to
# the new name drawn, and from a reply's Enter in the notes to the reply
# shown, with the map's node components that ran again for each; every
# figure beside its goal. Not a test; it never fails the build.
#
#   bench/map/run.sh
#
# Builds the stand-in front end, then measures inside a network namespace of
# its own (the stand-in and the page server take ports 8787 and 9527).
# Results: bench/results/map-<time>.txt.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/use-project-node.sh
root=$PWD
(cd web && npm run build:standin >/dev/null)
mkdir -p bench/results
out=$root/bench/results/map-$(date -u +%Y%m%dT%H%M%SZ).txt
cd web
{
  echo "# insight map, $(nproc) cores, load average $(cut -d" " -f1-3 /proc/loadavg)"
  npx vitest bench --run --dir ../bench/map build.bench.ts 2>&1
  "$root/tests/with-own-net.sh" npx vitest bench --run --dir ../bench/map draw.bench.ts 2>&1
  echo "# load average at the end $(cut -d" " -f1-3 /proc/loadavg)"
} | tee "$out"
