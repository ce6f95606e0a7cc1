#!/usr/bin/env bash
# Runs one browser test file, the whole browser suite or one CTest test a
# number of times, one run after another, then tells how many runs failed and
# the first line of each failure. It proves a test stable (or not); the test
# command does not run it. It builds nothing: run ./scripts/test.sh (or the
# builds it runs) first.
#   repeat-tests.sh [-n N] e2e <file>     one browser test file, in one shard
#                                         (web/e2e/<name>.e2e.ts, e2e/<name>.e2e.ts
#                                         or <name>.e2e.ts)
#   repeat-tests.sh [-n N] e2e-all        the whole browser suite, in shards as
#                                         the test command runs it
#   repeat-tests.sh [-n N] ctest <name>   one CTest test, by its exact name
# N is 10 unless given. Every run's log is kept in a temporary folder, which
# the summary names.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/use-project-node.sh

usage() {
  echo "usage: $0 [-n runs] e2e <file> | e2e-all | ctest <name>" >&2
  exit 2
}

runs=10
while getopts n: option; do
  case $option in
    n) runs=$OPTARG ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "The number of runs must be a whole number above 0, not '$runs'." >&2; exit 2; }
[ $# -ge 1 ] || usage
kind=$1
shift

need_browser_builds() {
  [ -f build/dist-standin/index.html ] && [ -x build/brambleworth-standin ] && return
  echo "The browser tests need build/dist-standin and build/brambleworth-standin: ./scripts/test.sh builds both." >&2
  exit 1
}

case $kind in
  e2e)
    [ $# -eq 1 ] || usage
    file=${1#web/}
    [[ $file == */* ]] || file=e2e/$file
    [ -f "web/$file" ] || { echo "No browser test file web/$file." >&2; exit 1; }
    need_browser_builds
    run_once() { (cd web && e2e/run.sh "$file"); }
    what="web/$file"
    ;;
  e2e-all)
    [ $# -eq 0 ] || usage
    need_browser_builds
    run_once() { (cd web && e2e/run.sh); }
    what="the browser suite"
    ;;
  ctest)
    [ $# -eq 1 ] || usage
    [ -f build/CTestTestfile.cmake ] || { echo "No CTest tests in build/: ./scripts/test.sh builds them." >&2; exit 1; }
    # The name, matched whole and taken literally.
    pattern="^$(printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g')\$"
    if ! ctest --test-dir build -N -R "$pattern" | grep -q '^Total Tests: 1$'; then
      echo "No CTest test named '$1' (ctest --test-dir build -N lists them)." >&2
      exit 1
    fi
    run_once() { ctest --test-dir build --output-on-failure --no-tests=error -R "$pattern"; }
    what="CTest test $1"
    ;;
  *) usage ;;
esac

# The first line that says what went wrong in a failed run's log: a browser
# test's name with its error, a script's "FAIL:", a GoogleTest failure with
# the line after it, a CTest time-out or crash, the failed test's first line
# of output, or CTest's verdict; the log's last line otherwise.
first_failure() {
  sed 's/\x1b\[[0-9;]*m//g' "$1" | awk '
    function keep(rank, text) { if (rank < best) { best = rank; found = text } }
    BEGIN { best = 99 }
    after_failure { keep(3, failure " " $0); after_failure = 0 }
    / FAIL / && !test_name { test_name = $0; sub(/^.* FAIL +/, "", test_name) }
    test_name && /(Error|error):/ { line = $0; sub(/^ +/, "", line); keep(1, test_name ": " line); test_name = "" }
    /^FAIL: / { keep(2, $0) }
    /: Failure$/ && best > 3 { failure = $0; after_failure = 1 }
    /\[  FAILED  \]/ { keep(4, $0) }
    /\*\*\*(Timeout|Exception)/ { keep(4, $0) }
    verdict && NF && !/^(Running main\(\)|\[[ =A-Z-]+\])/ { keep(5, verdict ": " $0); verdict = "" }
    /\*\*\*Failed/ { keep(6, $0); verdict = $0; sub(/ \.*\*\*\*Failed.*/, "", verdict); sub(/^.*Test +#[0-9]+: /, "", verdict) }
    NF { last = $0 }
    END { print substr(best < 99 ? found : last, 1, 300) }'
}

logs=$(mktemp -d "${TMPDIR:-/tmp}/repeat-tests.XXXXXX")
failed=()
for run in $(seq 1 "$runs"); do
  printf '==> Run %s of %s: %s\n' "$run" "$runs" "$what"
  status=0
  run_once >"$logs/run-$run.log" 2>&1 || status=$?
  if [ "$status" -eq 0 ]; then
    echo "    passed"
  else
    failed+=("$run")
    echo "    failed (exit $status): $(first_failure "$logs/run-$run.log")"
  fi
done

printf '\n%s runs, %s failed (%s; logs in %s)\n' "$runs" "${#failed[@]}" "$what" "$logs"
for run in "${failed[@]}"; do
  printf 'run %s: %s\n' "$run" "$(first_failure "$logs/run-$run.log")"
done
[ "${#failed[@]}" -eq 0 ]
