# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT
#
# A fresh Debian root of either release for the checks that need a new
# machine: made by debootstrap from this machine's own mirror, with /proc,
# /sys and /dev mounted, and unmounted and deleted again on every exit path.
# Sourced by tools/test_fresh.sh and packaging/package_check.sh after
# tools/lib.sh; they set `me` (their name in messages) and `root` (where the
# root goes) first.

sources=/etc/apt/sources.list.d/debian.sources

# The root has the host's /dev bound into it: it is only ever deleted with
# nothing mounted below it.
remove_tree() { # remove_tree <folder>
  if awk -v top="$1/" 'index($2 "/", top) == 1 { found = 1 } END { exit !found }' /proc/self/mounts; then
    echo "$me: something is still mounted below $1; not deleting it" >&2
    return 1
  fi
  rm -rf "$1"
}

mounts=()
unmount_all() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" || true
  done
  mounts=()
}
# A second signal must not cut the clean-up short: make passes its own TERM
# on to this script, which is by then already cleaning up after the first.
cleanup_root() {
  trap '' INT TERM HUP
  unmount_all
  remove_tree "$root" || true
}
trap cleanup_root EXIT
trap 'exit 1' INT TERM HUP

mount_into() { # mount_into <target inside root> <mount args...>
  local target="$root$1"
  shift
  mount "$@" "$target"
  mounts+=("$target")
}

check_host() {
  [[ $(id -u) -eq 0 ]] || fail "run as root (debootstrap, chroot, mounts)"
  # The one tool a new machine lacks; CI's included.
  if ! command -v debootstrap >/dev/null; then
    echo "== apt-get install debootstrap"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
  fi
  local tool
  for tool in debootstrap chroot unshare; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
  done
  [[ -f "$sources" ]] || fail "no $sources to read the mirror from"
}

# A root of another architecture (root_arch, set by the caller: an arm64
# package's check on an amd64 machine) runs its programs through
# qemu-user-static, which the kernel starts for them once binfmt_misc knows
# their format; debootstrap then makes it as it makes a root of this machine's.
check_emulation() {
  local cpu entry need=()
  cpu=$(dpkg-architecture --host-arch "$root_arch" --query DEB_HOST_GNU_CPU 2>/dev/null)
  entry=/proc/sys/fs/binfmt_misc/qemu-$cpu
  command -v update-binfmts >/dev/null || need+=(binfmt-support)
  [[ -e /usr/libexec/qemu-binfmt/$cpu-binfmt-P || -x /usr/bin/qemu-$cpu-static ]] || need+=(qemu-user-static)
  if [[ ${#need[@]} -gt 0 ]]; then
    echo "== apt-get install ${need[*]}"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
  fi
  if [[ ! -e /proc/sys/fs/binfmt_misc/status ]]; then
    echo "== mount binfmt_misc"
    mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc || fail "cannot mount binfmt_misc"
  fi
  [[ -e $entry ]] || update-binfmts --enable "qemu-$cpu" || fail "cannot register qemu-$cpu with binfmt_misc"
  grep -qx enabled "$entry" || fail "$entry is not enabled"
  # F: the kernel opens qemu once, so it runs inside a root that lacks it.
  grep -q '^flags:.*F' "$entry" || fail "$entry lacks the F flag that lets qemu run inside a root"
  echo "== $root_arch programs run through $(sed -n 's/^interpreter //p' "$entry")"
}

case_release() { # case_release <release>: the two releases the game supports, and testing
  case "$1" in
    bookworm | trixie | forky) ;;
    *) fail "RELEASE must be bookworm (Debian 12), trixie (Debian 13) or forky (testing), not '$1'" ;;
  esac
}

# An older debootstrap has no script for a release named after it: testing is
# bootstrapped as unstable is, by the sid script given as its fourth argument.
debootstrap_script() { # debootstrap_script <release>: prints the script path, or nothing
  local scripts=/usr/share/debootstrap/scripts
  [[ -e "$scripts/$1" ]] || echo "$scripts/sid"
}

# The mirror's testing is a frozen snapshot: its Release file is past its
# Valid-Until date and apt refuses it. Only such a root's apt is told to accept
# it; the stable releases' files are still valid and keep apt's check.
accept_expired_release() { # accept_expired_release <root folder>
  local release_file until
  for release_file in "$1"/var/lib/apt/lists/*_dists_*Release; do break; done
  [[ -f "$release_file" ]] || return 0
  until=$(sed -n 's/^Valid-Until: //p' "$release_file" | head -1)
  [[ -n "$until" ]] || return 0
  if (($(date -d "$until" +%s) < $(date +%s))); then
    echo "== $(basename "$release_file") expired on $until: the root's apt skips Valid-Until"
    echo 'Acquire::Check-Valid-Until "false";' >"$1/etc/apt/apt.conf.d/80frozen-snapshot"
  fi
}

# The mirror this machine already uses, read at run time, with this machine's
# release named in its suites replaced by the root's (bookworm-updates becomes
# trixie-updates): the root gets the same archives for its own release.
write_sources() { # write_sources <release> <file>
  local host_release
  host_release=$(. /etc/os-release && echo "$VERSION_CODENAME")
  grep -q '^URIs:' "$sources" || fail "no URIs in $sources"
  awk -v from="$host_release" -v to="$1" '
    $1 == "Suites:" { for (i = 2; i <= NF; i++) sub("^" from, to, $i) }
    { print }' "$sources" >"$2"
}

# A bootstrapped root is kept as a tarball: debootstrap takes minutes, and
# each run starts again from the untouched root. Uncompressed, since packing
# it is then no more than a copy.
bootstrap_tarball() { # bootstrap_tarball <release> <tarball> [packages to include]
  local release=$1 tarball=$2 include=${3:-} mirror bootstrap log script
  [[ -f "$tarball" ]] && return 0
  bootstrap=${tarball%.tar}.bootstrap
  log=${tarball%.tar}.debootstrap.log
  mirror=$(awk '$1 == "URIs:" { print $2; exit }' "$sources")
  [[ -n "$mirror" ]] || fail "no URIs in $sources"
  echo "== debootstrap $release${include:+ with $include} (once; kept as $tarball)"
  mkdir -p "$(dirname "$tarball")"
  remove_tree "$bootstrap"
  script=$(debootstrap_script "$release")
  debootstrap --variant=minbase ${root_arch:+--arch="$root_arch"} ${include:+--include="$include"} "$release" \
    "$bootstrap" "$mirror" ${script:+"$script"} >"$log" 2>&1 || { tail -20 "$log" >&2; exit 1; }
  accept_expired_release "$bootstrap"
  rm -f "$bootstrap/etc/apt/sources.list"
  write_sources "$release" "$bootstrap/etc/apt/sources.list.d/debian.sources"
  tar -C "$bootstrap" -cf "$tarball.part" . && mv "$tarball.part" "$tarball"
  remove_tree "$bootstrap"
}

# The untouched root unpacked at $root, with the kernel's file systems and the
# host's devices mounted in it.
unpack_root() { # unpack_root <tarball>
  remove_tree "$root"
  mkdir -p "$root"
  tar -C "$root" -xf "$1"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  mount_into /proc -t proc proc
  mount_into /sys -t sysfs sys
  mount_into /dev --bind /dev
  mount_into /dev/pts --bind /dev/pts
  mount_into /dev/shm --bind /dev/shm
}

# A command in the root with the bare environment of a new login.
login_env=(/usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root
  DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8)
in_root() { chroot "$root" "${login_env[@]}" "$@"; }

# The same without the network. X servers listen on abstract sockets, which a
# chroot shares with the host: a network namespace of its own keeps the root's
# Xvfb displays apart from those of anything else running on this machine.
offline_in_root() { unshare --net chroot "$root" "${login_env[@]}" "$@"; }
