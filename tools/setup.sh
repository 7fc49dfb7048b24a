#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
# SPDX-License-Identifier: MIT
# Installs the Debian packages the game needs to build, run and be tested, on
# Debian 12 and 13, when any is missing. Runs `apt-get update` only in that case.
# With an architecture (tools/setup.sh arm64), what a cross build for it needs
# instead: the same tools for this machine, the libraries for that
# architecture through multiarch, its cross compilers and qemu-user to run
# its programs.
set -euo pipefail

arch=${1:-}

# The libraries the game and its tests are built against, and Qt's Wayland
# plugin, which the game loads.
libraries=(qt6-base-dev libgtest-dev libgmock-dev libx11-dev libxtst-dev libxdamage-dev libxkbcommon-dev libsdl2-dev
  qt6-wayland)

packages=(
  cmake make g++ clang
  xvfb xauth valgrind
  weston mutter kwin-wayland kwin-style-breeze dbus
  fonts-wine fonts-comic-neue
  desktop-file-utils appstream librsvg2-bin dpkg-dev file reuse
  pkg-config x11-xkb-utils
)
if [[ -z $arch ]]; then
  # The benchmarks are built for this machine only.
  packages+=("${libraries[@]}" libbenchmark-dev)
else
  packages+=("${libraries[@]/%/:$arch}" "crossbuild-essential-$arch" qemu-user)
fi

# A name without an architecture is this machine's package, or an
# architecture-independent one; with another architecture added, dpkg-query
# lists a library of each.
installed() { # installed <package>[:<architecture>]
  local wanted=${1#*:}
  [[ $1 == *:* ]] || wanted="$(dpkg --print-architecture)|all"
  dpkg-query -W -f='${Architecture} ${Status}\n' "$1" 2>/dev/null | grep -Eqx "($wanted) install ok installed"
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

# apt knows another architecture's packages once dpkg has it.
if [[ -n $arch ]] && ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
  if [[ $(id -u) -ne 0 ]]; then
    echo "As root, run: dpkg --add-architecture $arch && $0 $arch" >&2
    exit 1
  fi
  echo "Adding the architecture $arch to dpkg"
  dpkg --add-architecture "$arch"
  apt-get update -qq
fi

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
