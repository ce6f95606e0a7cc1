#!/usr/bin/env bash
# Builds the front end in its local stand-in mode and the desktop shell with
# that front end embedded, starts the stand-in service with its sample data
# (the hosted service cannot be reached from a fresh machine) and opens the
# application. Sign in with the sample account demo@brambleworth.test, name
# "Demo Learner". Without a display the window goes to a private Xvfb one.
# Run again, it installs and rebuilds only what changed since the last run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

step() { printf '\n==> %s\n' "$*"; }

# Whether something already answers on this loopback port.
port_taken() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# Both ports are fixed: the stand-in build calls 8787, the window loads 9527.
for entry in "8787:the stand-in service" "9527:the window's page server"; do
  port=${entry%%:*}
  if port_taken "$port"; then
    echo "Port $port is already in use, and ${entry#*:} needs it." >&2
    echo "Stop whatever listens there (ss -ltnp 'sport = :$port' shows it), then run ./scripts/run.sh again." >&2
    exit 1
  fi
done

step "Installing system packages and Node.js"
./scripts/install-deps.sh
source scripts/use-project-node.sh

step "Installing front-end packages"
./scripts/install-web-packages.sh --if-changed

step "Building the front end (stand-in mode)"
./scripts/build-frontend-standin.sh --if-changed

step "Building the desktop shell"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRAMBLEWORTH_STANDIN_DIR="$root/build/dist-standin" >/dev/null
cmake --build build -j "$(nproc)" --target brambleworth-standin

step "Starting the stand-in service on 127.0.0.1:8787"
(cd web && exec ./node_modules/.bin/tsx standin/cli.ts) &
standin_pid=$!
trap 'kill "$standin_pid" 2>/dev/null || true; wait "$standin_pid" 2>/dev/null || true' EXIT

for _ in $(seq 1 100); do
  if port_taken 8787; then break; fi
  if ! kill -0 "$standin_pid" 2>/dev/null; then
    echo "The stand-in service did not start" >&2
    exit 1
  fi
  sleep 0.1
done

step "Opening Brambleworth"
echo "Sign in with the sample account: e-mail demo@brambleworth.test, name Demo Learner."
echo "The stand-in service keeps its data in memory for this run only."
echo "To stop, close the window or press Ctrl+C here."
# A session bus of its own, so the window's D-Bus and accessibility helpers
# end with it.
if [ -n "${DISPLAY:-}" ]; then
  dbus-run-session -- build/brambleworth-standin
else
  echo "No DISPLAY: the window opens on a virtual display (Xvfb), so nothing appears on screen."
  echo "The page server answers on http://localhost:9527."
  xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- build/brambleworth-standin
fi
