#!/usr/bin/env bash
# Exports benchmark: the map action bar's PNG and map PDF of a map of 40
# branches, 5 sub-branches each and 4 references under each sub-branch, in
# Debian's chromium against the stand-in build (time, the renderer's peak
# memory, the file's size and pixels, or the failure a canvas limit gives).
# Not a test; it never fails the build.
#
#   bench/exports/run.sh
#
# Builds the stand-in front end, then measures inside a network namespace of
# its own (the stand-in and the page server take ports 8787 and 9527).
# Results: bench/results/exports-<time>.txt.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
(cd web && npm run build:standin >/dev/null)
mkdir -p bench/results
out=$root/bench/results/exports-$(date -u +%Y%m%dT%H%M%SZ).txt
cd web
{
  echo "# exports, $(nproc) cores"
  "$root/tests/with-own-net.sh" npx vitest bench --run --dir ../bench/exports render.bench.ts 2>&1
} | tee "$out"
