#!/usr/bin/env bash
# Organizer benchmark: Pebbleton's space suggestions over 10,000 searchable
# spaces (see similarSpaces.ts).
#
#   bench/organizer/run.sh
#
# Needs the front end's packages (cd web && npm ci). Results:
# bench/results/organizer-<time>.txt.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/use-project-node.sh
mkdir -p bench/results
out=bench/results/organizer-$(date -u +%Y%m%dT%H%M%SZ).txt
web/node_modules/.bin/tsx bench/organizer/similarSpaces.ts | tee "$out"
