#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT
# Installs the Debian packages the game needs to build, run and be tested, on
# Debian 12, 13 and testing, when any is missing. Runs `apt-get update` only in that case.
# With an architecture (tools/setup.sh arm64), what a cross build for it needs
# instead: the same tools for this machine, the libraries for that
# architecture through multiarch, its cross compilers and qemu-user to run
# its programs.
# shellcheck source=tools/lib.sh
source "$(dirname "$(realpath "$0")")/lib.sh"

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
  at-spi2-core libglib2.0-bin python3-gi gir1.2-atspi-2.0
)
if [[ -z $arch ]]; then
  # The benchmarks are built for this machine only.
  packages+=("${libraries[@]}" libbenchmark-dev)
else
  packages+=("${libraries[@]/%/:$arch}" "crossbuild-essential-$arch" qemu-user)
fi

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

# mutter 50 runs nested no more: the smoke test shows it through its
# development kit, which needs PipeWire and its session manager.
mutter_devkit() {
  local version
  version=$(apt-cache policy mutter 2>/dev/null | awk '$1 == "Candidate:" { print $2 }')
  if [[ -n "$version" && "$version" != "(none)" ]] && dpkg --compare-versions "$version" ge 50~; then
    echo mutter-dev-bin pipewire wireplumber
  fi
}
# Printed, one a line, are those not installed yet.
not_installed() { # not_installed <package...>
  local package
  for package in "$@"; do installed "$package" || echo "$package"; done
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
# shellcheck disable=SC2046 # a list of package names
mapfile -t -O ${#missing[@]} missing < <(not_installed $(mutter_devkit))

# A package can leave a release for a while (Wine, and with it fonts-wine, is
# out of Debian testing at times): set-up installs the rest and names it. Only
# apt's package lists can tell, so without any lists nothing is called absent.
wanted=("${missing[@]}")
sort_out_absent() {
  local package
  absent=()
  missing=("${wanted[@]}")
  compgen -G '/var/lib/apt/lists/*_Packages' >/dev/null || return 0
  missing=()
  for package in "${wanted[@]}"; do
    if [[ $(apt-cache policy "$package" 2>/dev/null | awk '$1 == "Candidate:" { print $2 }') =~ ^(\(none\))?$ ]]; then
      absent+=("$package")
    else
      missing+=("$package")
    fi
  done
}
say_absent() {
  [[ ${#absent[@]} -eq 0 ]] || echo "Not in this release's packages, so not installed: ${absent[*]}"
}

sort_out_absent
[[ ${#missing[@]} -eq 0 ]] && { say_absent; exit 0; }

command="apt-get install -y --no-install-recommends ${missing[*]}"
if [[ $(id -u) -ne 0 ]]; then
  say_absent >&2
  echo "Missing Debian packages. As root, run:" >&2
  echo "  apt-get update && $command" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# shellcheck disable=SC2046 # a list of package names
for package in $(not_installed $(mutter_devkit)); do
  [[ " ${wanted[*]} " == *" $package "* ]] || wanted+=("$package")
done
sort_out_absent
say_absent
[[ ${#missing[@]} -eq 0 ]] && exit 0
echo "Installing: ${missing[*]}"
apt-get install -y --no-install-recommends "${missing[@]}"
