#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT
#
# The README's commands on a new machine: a fresh Debian root with only make
# and git, the committed tree cloned into it, then `make test` (and
# `make test-asan` when asked) there as root, as a new user would run them.
# A machine with more packages hides a missing install step; this does not.
# Prints the time of each step. Needs root and the network to the mirror.
# Make variables among the targets (ARCH=arm64) go to every make run there.
# tools/test_fresh.sh <bookworm|trixie|forky> <work folder> [NAME=value...] [make targets...]
# shellcheck source=tools/lib.sh
source "$(dirname "$(realpath "$0")")/lib.sh"

me=test-fresh
[[ $# -ge 2 ]] || { echo "usage: $0 <bookworm|trixie|forky> <work folder> [NAME=value...] [make targets, default: build test]" >&2; exit 2; }
release=$1
work=$(realpath -m "$2")
shift 2
variables=()
targets=()
for argument in "$@"; do
  if [[ $argument == *=* ]]; then variables+=("$argument"); else targets+=("$argument"); fi
done
[[ ${#targets[@]} -gt 0 ]] || targets=(build test)
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
root="$work/$release-root"
# shellcheck source=tools/fresh_root.sh
. "$repo/tools/fresh_root.sh"
case_release "$release"
check_host

started=$SECONDS
step_start=$SECONDS
step_done() { # step_done <what>
  printf '%s %s: %s took %d:%02d\n' "$me" "$release" "$1" $(((SECONDS - step_start) / 60)) $(((SECONDS - step_start) % 60))
  step_start=$SECONDS
}

bootstrap_tarball "$release" "$work/$release-make-git.tar" make,git
step_done debootstrap

echo "== fresh $release root; the tree of commit $(git -C "$repo" rev-parse --short HEAD)"
unpack_root "$work/$release-make-git.tar"
# A bundle carries exactly the commits of HEAD, so nothing uncommitted or
# ignored in this working tree reaches the root.
git -C "$repo" bundle create -q "$root/tmp/dropla.bundle" HEAD
in_root git -c init.defaultBranch=main -c advice.detachedHead=false clone -q /tmp/dropla.bundle /root/dropla

# In the chroot `make` first installs what is missing, which needs the
# network; its set-up is timed on its own.
log="$work/$release-setup.log"
echo "== make setup (log: $log)"
in_root make -C /root/dropla setup ${variables[@]+"${variables[@]}"} >"$log" 2>&1 || { tail -30 "$log" >&2; fail "make setup failed"; }
step_done set-up

for target in "${targets[@]}"; do
  log="$work/$release-$target.log"
  echo "== make $target (log: $log)"
  if ! offline_in_root make -C /root/dropla "$target" ${variables[@]+"${variables[@]}"} >"$log" 2>&1; then
    grep -E '(Failed|\*\*\*|tests passed|Error)' "$log" | tail -30 >&2
    fail "make $target failed on $release"
  fi
  grep -E 'tests passed' "$log" | sed "s/^/   /" || true
  step_done "make $target"
done

# The package made there, for lintian and package-check of that release.
for deb in "$root"/root/dropla/build/*/dropla_*.deb; do
  if [[ -e "$deb" ]]; then
    cp "$deb" "$work/$release-$(basename "$deb")"
    echo "   kept $work/$release-$(basename "$deb")"
  fi
done

printf '%s %s: passed in %d:%02d\n' "$me" "$release" $(((SECONDS - started) / 60)) $(((SECONDS - started) % 60))
