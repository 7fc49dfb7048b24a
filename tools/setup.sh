#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT

# Installs the Debian packages the game needs to build, run and be tested,
# when any is missing. Runs `apt-get update` only in that case.
set -euo pipefail

packages=(
  cmake make g++ clang
  qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libx11-dev libxtst-dev libxdamage-dev valgrind
  qt6-wayland weston
  fonts-wine fonts-liberation2 fonts-comic-neue
  desktop-file-utils appstream librsvg2-bin dpkg-dev
  pkg-config libxkbcommon-dev x11-xkb-utils
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

command="apt-get install -y --no-install-recommends ${missing[*]}"
if [[ $(id -u) -ne 0 ]]; then
  echo "Missing Debian packages. As root, run:" >&2
  echo "  apt-get update && $command" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
$command
