#!/usr/bin/env bash
# Builds everything (system packages, front end, native shell) and starts
# build/brambleworth. Without a display it runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

./scripts/install-deps.sh
(cd web && npm ci --no-audit --no-fund && npm run build)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs" --target brambleworth

if [ -n "${DISPLAY:-}" ]; then
  exec ./build/brambleworth
fi
echo "No DISPLAY: starting build/brambleworth under Xvfb, a virtual display (nothing appears on screen)."
echo "The page server answers on http://localhost:9527; Ctrl+C ends it."
exec xvfb-run -a -s "-screen 0 1920x1080x24" ./build/brambleworth
