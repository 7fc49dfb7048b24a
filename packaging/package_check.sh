#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT

# Installs the built .deb into a fresh Debian 12 root, starts the game there on
# Xvfb and looks for its window, then purges the package and checks that none
# of its files is left behind. Needs root and the network to the package mirror.
# packaging/package_check.sh <dropla_….deb> <work folder>
set -euo pipefail

deb=$(realpath "$1")
work=$(realpath -m "$2")
tarball="$work/bookworm-root.tar.gz"
root="$work/root"
sources=/etc/apt/sources.list.d/debian.sources

[[ $(id -u) -eq 0 ]] || { echo "package-check: run as root (chroot, mounts)" >&2; exit 1; }
for tool in debootstrap chroot; do
  command -v "$tool" >/dev/null || { echo "package-check: $tool is missing" >&2; exit 1; }
done

# The mirror this machine already uses, read at run time.
mirror=$(awk '$1 == "URIs:" { print $2; exit }' "$sources")
[[ -n "$mirror" ]] || { echo "package-check: no URIs in $sources" >&2; exit 1; }

# The root has the host's /dev and apt sources bound into it: it is only ever
# deleted with nothing mounted below it.
remove_tree() { # remove_tree <folder>
  if awk -v top="$1/" 'index($2 "/", top) == 1 { found = 1 } END { exit !found }' /proc/self/mounts; then
    echo "package-check: something is still mounted below $1; not deleting it" >&2
    return 1
  fi
  rm -rf "$1"
}

mounts=()
cleanup() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" || true
  done
  mounts=()
  remove_tree "$root" || true
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

mount_into() { # mount_into <target inside root> <mount args...>
  local target="$root$1"
  shift
  mount "$@" "$target"
  mounts+=("$target")
}

# A bootstrapped root is kept as a tarball: debootstrap takes minutes, and each
# run starts again from the untouched root.
if [[ ! -f "$tarball" ]]; then
  echo "== debootstrap bookworm (once; kept as $tarball)"
  remove_tree "$work/bootstrap"
  mkdir -p "$work"
  debootstrap --variant=minbase bookworm "$work/bootstrap" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -20 "$work/debootstrap.log" >&2; exit 1; }
  # The root reads the host's sources at run time instead of a copy of them.
  rm -f "$work/bootstrap/etc/apt/sources.list"
  tar -C "$work/bootstrap" -czf "$tarball.part" . && mv "$tarball.part" "$tarball"
  remove_tree "$work/bootstrap"
fi

echo "== fresh root from $(basename "$tarball")"
remove_tree "$root"
mkdir -p "$root"
tar -C "$root" -xzf "$tarball"
cp /etc/resolv.conf "$root/etc/resolv.conf"
touch "$root/etc/apt/sources.list.d/debian.sources"
mount_into /etc/apt/sources.list.d/debian.sources --bind -o ro "$sources"
mount_into /proc -t proc proc
mount_into /sys -t sysfs sys
mount_into /dev --bind /dev
mount_into /dev/pts --bind /dev/pts
cp "$deb" "$root/tmp/"
package=$(basename "$deb")

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
                   DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"; }
apt_quiet() { in_root apt-get -q -y -o Dpkg::Use-Pty=0 "$@" >"$work/apt.log" 2>&1 ||
                { tail -30 "$work/apt.log" >&2; exit 1; }; }

echo "== apt-get install ./$package"
apt_quiet update
apt_quiet install "/tmp/$package"
echo "   $(grep -c '^Setting up' "$work/apt.log") packages set up"
in_root dpkg-query -W -f='   ${Package} ${Version} ${Status}\n' dropla
in_root dpkg -L dropla >"$work/dropla.files"
echo "   $(wc -l <"$work/dropla.files") paths in dpkg -L dropla"

echo "== dropla under xvfb-run, started by a player's login shell"
apt_quiet install --no-install-recommends xvfb xauth x11-utils
in_root useradd --create-home player
# The title's prefix: the window shows a star in place of one letter.
cat >"$root/tmp/see_window.sh" <<'SCRIPT'
dropla & game=$!
for i in $(seq 100); do
  if xwininfo -root -tree | grep -q '"Orvan.s D'; then
    xwininfo -root -tree | grep '"Orvan.s D' | sed 's/^ */   window: /'
    kill $game; wait $game 2>/dev/null; exit 0
  fi
  kill -0 $game 2>/dev/null || { echo "   dropla exited before its window showed"; exit 1; }
  sleep 0.2
done
echo "   no window titled Orvan's D... within 20 s"; kill $game; exit 1
SCRIPT
echo "   dropla is $(in_root runuser -l player -c 'command -v dropla')"
in_root runuser -l player -c "xvfb-run -a -s '-screen 0 1024x768x24' sh /tmp/see_window.sh"

echo "== apt-get purge dropla"
apt_quiet purge dropla
status=$(in_root dpkg-query -W -f='${db:Status-Status}' dropla 2>/dev/null || true)
if [[ -n "$status" && "$status" != not-installed ]]; then
  echo "   dropla is still known to dpkg as $status" >&2
  exit 1
fi
left=()
while IFS= read -r path; do
  [[ -z "$path" || "$path" == "/." ]] && continue
  [[ -e "$root$path" || -L "$root$path" ]] || continue
  # Folders that another installed package owns (/usr/bin, the icon theme's) stay.
  if [[ -d "$root$path" && ! -L "$root$path" ]] && in_root dpkg-query -S "$path" >/dev/null 2>&1; then
    continue
  fi
  left+=("$path")
done <"$work/dropla.files"
if [[ ${#left[@]} -gt 0 ]]; then
  printf '   left behind: %s\n' "${left[@]}" >&2
  exit 1
fi
echo "   none of the $(grep -c . "$work/dropla.files") paths of the package is left"
echo "package-check: passed"
