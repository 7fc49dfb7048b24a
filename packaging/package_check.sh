#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT
# Installs the built .deb into a fresh root of Debian 12 or 13, starts the game
# there on Xvfb and looks for its window, then purges the package and checks
# that none of its files is left behind. Needs root and the network to the
# package mirror. A package of another architecture (arm64 on an amd64
# machine) goes into a root of its architecture, run through qemu-user-static,
# and its game meets this machine's Xvfb.
# packaging/package_check.sh <build>/package_facts.sh <work folder> [bookworm|trixie]
# shellcheck source=tools/lib.sh
source "$(dirname "$(realpath "$0")")/../tools/lib.sh"

me=package-check
# The build's package_file, app_id and window_background.
facts=$(realpath "$1")
# shellcheck source=/dev/null
. "$facts"
: "${package_file:?set by package_facts.sh}"
deb=$(realpath "$package_file")
work=$(realpath -m "$2")
release=${3:-bookworm}
root_arch=$(dpkg-deb --field "$deb" Architecture)
[[ $root_arch == "$(dpkg --print-architecture)" ]] && root_arch=""
name=$release${root_arch:+-$root_arch}
root="$work/$name-root"
# shellcheck source=tools/fresh_root.sh
source "$tree/tools/fresh_root.sh"
case_release "$release"
check_host
[[ -z $root_arch ]] || check_emulation

started=$SECONDS

# The game in a root of another architecture meets this machine's Xvfb, not
# one under emulation too, through the X socket folder bound into the root.
# The window is looked for as on a player's machine: by its title, within a
# minute (start-up under emulation is slower).
xvfb=""
game=""
stop_host_x() {
  local pid
  for pid in $game $xvfb; do kill "$pid" 2>/dev/null || true; done
  for pid in $game $xvfb; do wait "$pid" 2>/dev/null || true; done
  game="" xvfb=""
}
trap 'stop_host_x; cleanup_root' EXIT
see_window_on_host_x() {
  local display_fd number tool windows
  for tool in Xvfb xwininfo; do command -v "$tool" >/dev/null || fail "$tool is missing (packages xvfb, x11-utils)"; done
  exec {display_fd}<> <(:)
  Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/$name-xvfb.log" 2>&1 &
  xvfb=$!
  read -r -t 20 -u "$display_fd" number || fail "Xvfb did not start"
  exec {display_fd}<&-
  mkdir -p "$root/tmp/.X11-unix"
  mount_into /tmp/.X11-unix --bind /tmp/.X11-unix
  offline_in_root runuser -l player -c "DISPLAY=:$number dropla" >"$work/$name-dropla.log" 2>&1 &
  game=$!
  local shown_from=$SECONDS
  for _ in $(seq 300); do
    windows=$(DISPLAY=:$number xwininfo -root -tree 2>/dev/null | grep '"Orvan.s D' || true)
    if [[ -n $windows ]]; then
      echo "   after $((SECONDS - shown_from)) s, window: $(sed 's/^ *//' <<<"$windows")"
      stop_host_x
      return 0
    fi
    kill -0 "$game" 2>/dev/null || { cat "$work/$name-dropla.log" >&2; fail "dropla exited before its window showed"; }
    sleep 0.2
  done
  cat "$work/$name-dropla.log" >&2
  fail "no window titled Orvan's D... within 60 s"
}
bootstrap_tarball "$release" "$work/$name-minbase.tar"
echo "== fresh $release${root_arch:+ $root_arch} root"
unpack_root "$work/$name-minbase.tar"
cp "$deb" "$root/tmp/"
package=$(basename "$deb")

apt_quiet() { in_root apt-get -q -y -o Dpkg::Use-Pty=0 "$@" >"$work/$name-apt.log" 2>&1 ||
                { tail -30 "$work/$name-apt.log" >&2; exit 1; }; }

echo "== apt-get install ./$package"
apt_quiet update
apt_quiet install "/tmp/$package"
echo "   $(grep -c '^Setting up' "$work/$name-apt.log") packages set up"
in_root dpkg-query -W -f='   ${Package} ${Version} ${Status}\n' dropla
in_root dpkg -L dropla >"$work/$name-dropla.files"
echo "   $(wc -l <"$work/$name-dropla.files") paths in dpkg -L dropla"

in_root useradd --create-home player
echo "   dropla is $(in_root runuser -l player -c 'command -v dropla')"
if [[ -z $root_arch ]]; then
  echo "== dropla under xvfb-run, started by a player's login shell"
  apt_quiet install --no-install-recommends xvfb xauth x11-utils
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
  offline_in_root runuser -l player -c "xvfb-run -a -s '-screen 0 1024x768x24' sh /tmp/see_window.sh"

  echo "== the game's icon on KWin, found through the window's app id"
  # The root has no copy of the tree: the facts and the shared functions go in ahead of the check.
  cat "$facts" "$tree/tools/lib.sh" "$tree/packaging/desktop_icon_check.sh" | in_root bash -s
else
  echo "== dropla on this machine's Xvfb, started by a player's login shell in the $root_arch root"
  see_window_on_host_x
  # KWin, its Xvfb and Python would all run emulated, and installing them
  # into the root sets up some 300 packages under emulation.
  echo "== the game's icon on KWin: not checked in the $root_arch root (KWin would run under emulation)"
fi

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
done <"$work/$name-dropla.files"
if [[ ${#left[@]} -gt 0 ]]; then
  printf '   left behind: %s\n' "${left[@]}" >&2
  exit 1
fi
echo "   none of the $(grep -c . "$work/$name-dropla.files") paths of the package is left"
printf 'package-check: passed in %d:%02d\n' $(((SECONDS - started) / 60)) $(((SECONDS - started) % 60))
