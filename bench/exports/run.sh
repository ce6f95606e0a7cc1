#!/usr/bin/env bash
# Exports benchmark: the map action bar's PNG and map PDF of two large maps,
# 21 and 40 branches of 5 sub-branches with 4 references each, in Debian's
# chromium against the stand-in build and, with --window, in the real window
# under Xvfb too (time, peak memory of the page's process, the file's size
# and pixels, or the refusal of a map too long for one picture, the page's
# longest task), each beside its goal.
# Not a test; it never fails the build.
#
#   bench/exports/run.sh [--window]
#
# Builds the stand-in front end, then measures inside a network namespace of
# its own (the stand-in and the page server take ports 8787 and 9527). The
# window part runs the stand-in executable of build/, which the test command
# builds with the stand-in front end in it.
# Results: bench/results/exports-<time>.txt.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/use-project-node.sh
root=$PWD
(cd web && npm run build:standin >/dev/null)
mkdir -p bench/results
out=$root/bench/results/exports-$(date -u +%Y%m%dT%H%M%SZ).txt
cd web
{
  echo "# exports, $(nproc) cores, load average $(cut -d" " -f1-3 /proc/loadavg)"
  "$root/tests/with-own-net.sh" npx vitest bench --run --dir ../bench/exports render.bench.ts 2>&1
  if [ "${1:-}" = --window ]; then
    "$root/tests/with-own-net.sh" xvfb-run -a -s "-screen 0 1280x800x24 -r" \
      "$root/bench/exports/window.sh" "$root/build/brambleworth-standin" "$root" "$root/build/tests/window/wait-for-window-manager" 2>&1
  fi
} | tee "$out"
