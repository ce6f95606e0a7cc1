#!/usr/bin/env bash
# Snapshot benchmark: in Debian's chromium against the stand-in build, the
# time from "Screenshot" to the annotation dialog showing the 3840 wide
# picture, from "Save" to the JPEG at the stand-in, and the page's renderer
# process's peak memory; with --window, in the real window under Xvfb too,
# through the shell's window capture, in a workspace holding the 40-branch
# sample map (the time to the dialog's Save showing, the time from "Save" to
# the JPEG at the stand-in, the web process's PSS before the first snapshot,
# after each, after 20 s idle and back home, and its peak over each pass),
# each beside its goal. Not a test; it never fails the build.
#
#   bench/capture/run.sh [--window]
#
# Builds the stand-in front end, then measures inside a network namespace of
# its own (the stand-in and the page server take ports 8787 and 9527). The
# window part runs the stand-in executable of build/, which the test command
# builds with the stand-in front end in it.
# Results: bench/results/capture-<time>.txt.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/use-project-node.sh
root=$PWD
(cd web && npm run build:standin >/dev/null)
mkdir -p bench/results
out=$root/bench/results/capture-$(date -u +%Y%m%dT%H%M%SZ).txt
cd web
{
  echo "# snapshot capture, $(nproc) cores, load average $(cut -d" " -f1-3 /proc/loadavg)"
  "$root/tests/with-own-net.sh" npx vitest bench --run --dir ../bench/capture capture.bench.ts 2>&1
  if [ "${1:-}" = --window ]; then
    "$root/tests/with-own-net.sh" xvfb-run -a -s "-screen 0 1280x800x24 -r" \
      "$root/bench/capture/window.sh" "$root/build/brambleworth-standin" "$root" "$root/build/tests/window/wait-for-window-manager" 2>&1
  fi
  echo "# load average at the end $(cut -d" " -f1-3 /proc/loadavg)"
} | tee "$out"
