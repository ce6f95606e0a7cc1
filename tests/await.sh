# shellcheck shell=bash
# Sourced by the scripted checks: waiting for a condition with a deadline,
# never for a fixed time.

# Polls until the command succeeds; false when it has not within the seconds.
await() { # seconds command...
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}
