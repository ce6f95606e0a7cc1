#!/usr/bin/env bash
# Builds the front end in its local stand-in mode and the desktop shell with
# that front end embedded, starts the stand-in service with its sample data
# (the hosted service cannot be reached from a fresh machine) and opens the
# application. Sign in with the sample account demo@brambleworth.test, name
# "Demo Learner". Without a display the window goes to a private Xvfb one.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

step() { printf '\n==> %s\n' "$*"; }

step "Installing system packages"
./scripts/install-deps.sh

step "Installing front-end packages"
(cd web && npm ci --no-audit --no-fund)

step "Building the front end (stand-in mode)"
(cd web && npm run build:standin)

step "Building the desktop shell"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRAMBLEWORTH_STANDIN_DIR="$root/build/dist-standin" >/dev/null
cmake --build build -j "$(nproc)" --target brambleworth-standin

step "Starting the stand-in service on 127.0.0.1:8787"
(cd web && exec ./node_modules/.bin/tsx standin/cli.ts) &
standin_pid=$!
trap 'kill "$standin_pid" 2>/dev/null || true; wait "$standin_pid" 2>/dev/null || true' EXIT

for _ in $(seq 1 100); do
  if (exec 3<>/dev/tcp/127.0.0.1/8787) 2>/dev/null; then break; fi
  if ! kill -0 "$standin_pid" 2>/dev/null; then
    echo "The stand-in service did not start" >&2
    exit 1
  fi
  sleep 0.1
done

step "Opening Brambleworth"
if [ -n "${DISPLAY:-}" ]; then
  build/brambleworth-standin
else
  echo "No DISPLAY: the window opens on a virtual display (Xvfb), so nothing appears on screen."
  echo "The page server answers on http://localhost:9527; Ctrl+C ends it."
  xvfb-run -a -s "-screen 0 1920x1080x24" build/brambleworth-standin
fi
