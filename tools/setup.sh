#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
# SPDX-License-Identifier: MIT
# Installs the Debian packages the game needs to build, run and be tested, on
# Debian 12 and 13, when any is missing. Runs `apt-get update` only in that case.
set -euo pipefail

packages=(
  cmake make g++ clang
  qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libx11-dev libxtst-dev libxdamage-dev valgrind
  qt6-wayland weston mutter kwin-wayland kwin-style-breeze dbus
  fonts-wine fonts-comic-neue
  desktop-file-utils appstream librsvg2-bin dpkg-dev file reuse
  pkg-config libxkbcommon-dev x11-xkb-utils
  libsdl2-dev
)

installed() { # installed <package>
  [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true) == "install ok installed" ]]
}

# Liberation Sans 2, the game's Arial, is fonts-liberation from Debian 13 on
# and fonts-liberation2 before (where fonts-liberation is the old 1.x).
liberation_sans_2() {
  local version
  version=$(apt-cache policy fonts-liberation 2>/dev/null | awk '$1 == "Candidate:" { print $2 }')
  if [[ -n "$version" && "$version" != "(none)" ]] && dpkg --compare-versions "$version" ge 1:2; then
    echo fonts-liberation
  else
    echo fonts-liberation2
  fi
}

missing=()
for package in "${packages[@]}"; do
  installed "$package" || missing+=("$package")
done
liberation=$(dpkg-query -W -f='${Version}' fonts-liberation 2>/dev/null || true)
if ! installed fonts-liberation2 && ! { installed fonts-liberation && dpkg --compare-versions "$liberation" ge 1:2; }; then
  missing+=("$(liberation_sans_2)")
fi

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
