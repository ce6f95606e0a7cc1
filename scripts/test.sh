#!/usr/bin/env bash
# Builds everything and runs every suite: front-end unit tests, native tests
# (including the real window under Xvfb) and the browser end-to-end tests.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)

step() { printf '\n==> %s\n' "$*"; }

step "Installing system packages and Node.js"
./scripts/install-deps.sh
source scripts/use-project-node.sh

step "Installing front-end packages"
./scripts/install-web-packages.sh

step "Front-end lint, types and unit tests"
(cd web && npm run lint && npm run typecheck && npm test)

step "Building the front end (product and stand-in modes), checking the entry script's budget"
(cd web && npm run build && npm run check:entry-budget)
./scripts/build-frontend-standin.sh

step "Building the native shell"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBRAMBLEWORTH_STANDIN_DIR="$root/build/dist-standin" -DBRAMBLEWORTH_BUILD_TESTS=ON
cmake --build build -j "$jobs"

step "Native tests"
ctest --test-dir build --output-on-failure -j "$jobs"

step "End-to-end tests"
(cd web && npm run e2e)

step "Run command"
tests/with-own-net.sh xvfb-run -a -s "-screen 0 1280x800x24" tests/run/run_command_test.sh
