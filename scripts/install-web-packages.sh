#!/usr/bin/env bash
# Installs the front end's npm packages with `npm ci`, and leaves a stamp
# beside node_modules: the hash of the package-lock.json it installed.
#   install-web-packages.sh            always installs (the test command)
#   install-web-packages.sh --if-changed
#                                      skips the install while the lock is the
#                                      one the stamp names (the run command)
set -euo pipefail
cd "$(dirname "$0")/../web"
source ../scripts/use-project-node.sh

stamp=node_modules/.package-lock.sha256
lock_hash=$(sha256sum package-lock.json | cut -d' ' -f1)

if [ "${1:-}" = "--if-changed" ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$lock_hash" ]; then
  echo "package-lock.json has not changed since the last install: skipping npm ci"
  exit 0
fi

npm ci --no-audit --no-fund
echo "$lock_hash" >"$stamp"
