#!/usr/bin/env bash
# Snapshot benchmark: in Debian's chromium against the stand-in build, the
# time from "Screenshot" to the annotation dialog showing the 3840 wide
# picture, from "Save" to the JPEG at the stand-in, and the page's renderer
# process's peak memory. Not a test; it never fails the build.
#
#   bench/capture/run.sh
#
# Builds the stand-in front end, then measures inside a network namespace of
# its own (the stand-in and the page server take ports 8787 and 9527).
# Results: bench/results/capture-<time>.txt.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
(cd web && npm run build:standin >/dev/null)
mkdir -p bench/results
out=$root/bench/results/capture-$(date -u +%Y%m%dT%H%M%SZ).txt
cd web
{
  echo "# snapshot capture, $(nproc) cores"
  "$root/tests/with-own-net.sh" npx vitest bench --run --dir ../bench/capture capture.bench.ts 2>&1
} | tee "$out"
