#!/usr/bin/env bash
# Installs the Debian packages the project needs; does nothing when they are all there.
set -euo pipefail
packages=(qt6-base-dev qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev
  cmake ninja-build g++ clang libclang-rt-14-dev fonts-dejavu-core fonts-liberation
  poppler-utils zbar-tools clang-format adwaita-icon-theme xvfb openbox x11-utils btrfs-progs)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
