#!/usr/bin/env bash
# Gallery benchmark: the pipeline over 10,000 resources and 50 tags (Node), and
# drawing a page of 50 cards and of 50 list rows in Debian's chromium against
# the stand-in build. Not a test; it never fails the build.
#
#   bench/gallery/run.sh
#
# Builds the stand-in front end, then measures inside a network namespace of
# its own (the stand-in and the page server take ports 8787 and 9527).
# Results: bench/results/gallery-<time>.txt.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/use-project-node.sh
root=$PWD
(cd web && npm run build:standin >/dev/null)
mkdir -p bench/results
out=$root/bench/results/gallery-$(date -u +%Y%m%dT%H%M%SZ).txt
cd web
{
  echo "# gallery, $(nproc) cores"
  npx vitest bench --run --dir ../bench/gallery pipeline.bench.ts 2>&1
  "$root/tests/with-own-net.sh" npx vitest bench --run --dir ../bench/gallery draw.bench.ts 2>&1
} | tee "$out"
