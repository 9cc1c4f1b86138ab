#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need,
# and nothing when they are all there already.
set -euo pipefail

packages=(
  cmake g++ make pkg-config libssl-dev
  qt6-base-dev qt6-svg-dev qt6-charts-dev qt6-websockets-dev qt6-multimedia-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libqt6opengl6-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth x11-utils x11-apps xdotool fonts-dejavu-core fonts-liberation2
  passwd util-linux man-db groff-base appstream desktop-file-utils
  python3
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
