#!/usr/bin/env bash
# Runs its arguments in a network namespace of their own with only the
# loopback interface up, so a test that binds port 9527 never meets another
# process on this machine that uses the same port. With
# --without-ipv6-loopback the interface has no IPv6 address, as on a system
# without IPv6; it fails when IPv6 is there and cannot be switched off, since
# the command would then test the wrong thing.
#   with-own-net.sh [--without-ipv6-loopback] command [args...]
set -euo pipefail
setup='ip link set lo up'
if [ "${1:-}" = --without-ipv6-loopback ]; then
  # A kernel without IPv6 has no /proc/sys/net/ipv6: the loopback then has no
  # IPv6 address already.
  setup+='
    if [ -e /proc/sys/net/ipv6/conf/lo/disable_ipv6 ]; then
      sysctl -q -w net.ipv6.conf.lo.disable_ipv6=1 ||
        { echo "with-own-net: could not switch IPv6 off on the loopback interface (sysctl net.ipv6.conf.lo.disable_ipv6=1 failed)" >&2; exit 1; }
    fi
    if [ -n "$(ip -6 address show dev lo)" ]; then
      echo "with-own-net: the loopback interface still has an IPv6 address after switching IPv6 off:" >&2
      ip -6 address show dev lo >&2
      exit 1
    fi'
  shift
fi
if [ $# -eq 0 ]; then
  echo "usage: $0 [--without-ipv6-loopback] command [args...]" >&2
  exit 2
fi
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(--map-root-user)
exec unshare --net "${as_root[@]}" -- bash -c "set -e; $setup"'
exec "$@"' with-own-net "$@"
