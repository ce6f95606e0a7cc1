#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the local demo need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libgtk-3-dev libwebkit2gtk-4.1-dev
  libcpp-httplib-dev nlohmann-json3-dev libbrotli-dev
  libx11-dev libxrandr-dev libpng-dev
  libgtest-dev libgmock-dev
  clang libclang-rt-14-dev
  nodejs
  xvfb xauth openbox wmctrl x11-utils imagemagick xdotool
  chromium fonts-dejavu-core
  dbus-x11 at-spi2-core
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -q
  $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
