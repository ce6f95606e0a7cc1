#!/usr/bin/env bash
# Runs its arguments in a network namespace of their own with only the
# loopback interface up, so a test that binds port 9527 never meets another
# process on this machine that uses the same port.
set -euo pipefail
if [ $# -eq 0 ]; then
  echo "usage: $0 command [args...]" >&2
  exit 2
fi
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(--map-root-user)
exec unshare --net "${as_root[@]}" -- bash -c 'ip link set lo up && exec "$@"' with-own-net "$@"
