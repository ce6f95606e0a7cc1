#!/usr/bin/env bash
# Spaces-list benchmark: the filter chain, the goal ordering and the month
# grouping over 400 and 5,000 spaces, and a re-render of the page's memoised
# chain with unchanged inputs (web/bench/spacesList.bench.ts). Not a test;
# never part of the test command.
#
#   bench/spaces-list/run.sh
#
# Results: bench/results/spaces-list-<time>.txt (and on standard output).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/use-project-node.sh
mkdir -p bench/results
out=bench/results/spaces-list-$(date -u +%Y%m%dT%H%M%SZ).txt
(cd web && npx vitest bench --run --config bench/vitest.config.ts) | tee "$out"
