#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Glyphdeck need.
# Only missing packages are installed, after a single `apt-get update`.
set -euo pipefail

packages=(
  # build
  cmake ninja-build pkg-config g++ clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libfontconfig-dev libfreetype-dev libharfbuzz-dev libicu-dev libglib2.0-dev libxcb1-dev libgtest-dev
  qt6-tools-dev qt6-l10n-tools
  # run
  qt6-qpa-plugins qt6-translations-l10n iso-codes fontconfig fonts-dejavu-core fonts-ipafont-gothic xdg-utils
  # test
  python3 python3-fonttools libharfbuzz-bin fonts-noto-core fonts-noto-color-emoji fonts-urw-base35 fonts-inter-variable dbus-daemon shared-mime-info desktop-file-utils file appstream libglib2.0-bin adwaita-qt6
  # benchmarks: a CJK collection face of over 20,000 glyphs, another program drawing text
  fonts-wqy-zenhei pango1.0-tools
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: missing packages: ${missing[*]}" >&2
  echo "install-deps: run this script as root or install sudo to install them." >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
