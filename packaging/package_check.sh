#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT
# Installs the built .deb into a fresh root of Debian 12 or 13, starts the game
# there on Xvfb and looks for its window, then purges the package and checks
# that none of its files is left behind. Needs root and the network to the
# package mirror.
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
root="$work/$release-root"
# shellcheck source=tools/fresh_root.sh
source "$tree/tools/fresh_root.sh"
case_release "$release"
check_host

bootstrap_tarball "$release" "$work/$release-minbase.tar"
echo "== fresh $release root"
unpack_root "$work/$release-minbase.tar"
cp "$deb" "$root/tmp/"
package=$(basename "$deb")

apt_quiet() { in_root apt-get -q -y -o Dpkg::Use-Pty=0 "$@" >"$work/$release-apt.log" 2>&1 ||
                { tail -30 "$work/$release-apt.log" >&2; exit 1; }; }

echo "== apt-get install ./$package"
apt_quiet update
apt_quiet install "/tmp/$package"
echo "   $(grep -c '^Setting up' "$work/$release-apt.log") packages set up"
in_root dpkg-query -W -f='   ${Package} ${Version} ${Status}\n' dropla
in_root dpkg -L dropla >"$work/$release-dropla.files"
echo "   $(wc -l <"$work/$release-dropla.files") paths in dpkg -L dropla"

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
offline_in_root runuser -l player -c "xvfb-run -a -s '-screen 0 1024x768x24' sh /tmp/see_window.sh"

echo "== the game's icon on KWin, found through the window's app id"
# The root has no copy of the tree: the facts and the shared functions go in ahead of the check.
cat "$facts" "$tree/tools/lib.sh" "$tree/packaging/desktop_icon_check.sh" | in_root bash -s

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
done <"$work/$release-dropla.files"
if [[ ${#left[@]} -gt 0 ]]; then
  printf '   left behind: %s\n' "${left[@]}" >&2
  exit 1
fi
echo "   none of the $(grep -c . "$work/$release-dropla.files") paths of the package is left"
echo "package-check: passed"
