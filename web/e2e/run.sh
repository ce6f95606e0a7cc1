#!/usr/bin/env bash
# Runs the browser tests. Everything they start (the stand-in service on 8787,
# the page server on 9527) lives in a network namespace of its own, since those
# ports are shared on this machine, and the page server's window gets a
# private X display.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ ! -f ../build/dist-standin/index.html ]; then
  echo "build/dist-standin is missing: run 'npm run build:standin' first" >&2
  exit 1
fi

exec unshare -n bash -c '
  ip link set lo up
  exec xvfb-run -a -s "-screen 0 1280x800x24" npx vitest run --config e2e/vitest.config.ts "$@"
' bash "$@"
