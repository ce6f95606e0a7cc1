#!/usr/bin/env bash
# Runs its arguments in a network namespace of their own with only the
# loopback interface up, so a test that binds port 9527 never meets another
# process on this machine that uses the same port. With
# --without-ipv6-loopback the interface has no IPv6 address, as on a system
# without IPv6.
#   with-own-net.sh [--without-ipv6-loopback] command [args...]
set -euo pipefail
setup='ip link set lo up'
if [ "${1:-}" = --without-ipv6-loopback ]; then
  setup+=' && { sysctl -q -w net.ipv6.conf.lo.disable_ipv6=1 2>/dev/null || true; }'
  shift
fi
if [ $# -eq 0 ]; then
  echo "usage: $0 [--without-ipv6-loopback] command [args...]" >&2
  exit 2
fi
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(--map-root-user)
exec unshare --net "${as_root[@]}" -- bash -c "$setup"' && exec "$@"' with-own-net "$@"
