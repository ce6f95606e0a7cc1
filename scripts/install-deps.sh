#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the local demo need,
# then checks for the one prerequisite it cannot install: Node.js 20.19 or
# newer with npm. Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git curl
  libgtk-3-dev libwebkit2gtk-4.1-dev
  libcpp-httplib-dev nlohmann-json3-dev libbrotli-dev
  libx11-dev libxrandr-dev libpng-dev
  libgtest-dev
  clang libclang-rt-14-dev
  xvfb xauth openbox wmctrl x11-utils imagemagick xdotool
  chromium fonts-dejavu-core fonts-noto-color-emoji poppler-utils xclip
  dbus-x11 dbus-daemon at-spi2-core
)

# One query for all of them: what is installed, by name.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null | awk '$NF == "installed" { print $1 }' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qx "$p" <<<"$installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -q
  $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Vite 8 and ESLint 10 need Node.js 20.19 or newer; Debian 12's own nodejs
# package is version 18 and comes without npm, so it is not installed here.
need_node() {
  echo "Brambleworth's front end needs Node.js 20.19 or newer, with npm. $1" >&2
  echo "Install Node.js 20.19+ (a current LTS release, which includes npm) and run this again." >&2
  echo "Debian 12's own nodejs package is version 18 without npm, too old for the build." >&2
  exit 1
}
command -v node >/dev/null 2>&1 || need_node "No node was found."
node_version=$(node --version)
node -e '
  const [major, minor] = process.versions.node.split(".").map(Number);
  process.exit(major > 20 || (major === 20 && minor >= 19) ? 0 : 1);
' || need_node "Found node $node_version."
command -v npm >/dev/null 2>&1 || need_node "Found node $node_version, but no npm."
