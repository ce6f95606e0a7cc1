#!/usr/bin/env bash
# Builds the front end in its stand-in mode into build/dist-standin and leaves
# a stamp beside it once the build has succeeded.
#   build-frontend-standin.sh                always builds (the test command)
#   build-frontend-standin.sh --if-changed   keeps the last build while nothing
#                                            under web/ is newer than its stamp
#                                            (the run command)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/use-project-node.sh

stamp=build/dist-standin.stamp
# A deleted file shows as its folder's newer time. Every node_modules is left
# out: the test runners keep their caches there.
if [ "${1:-}" = "--if-changed" ] && [ -f build/dist-standin/index.html ] && [ -f "$stamp" ]; then
  changed=$(find web -name node_modules -prune -o -newer "$stamp" -print -quit)
  if [ -z "$changed" ]; then
    echo "Nothing under web/ changed since the last build: keeping build/dist-standin"
    exit 0
  fi
  echo "$changed changed since the last build: building the front end again"
fi

(cd web && npm run build:standin)
touch "$stamp"
