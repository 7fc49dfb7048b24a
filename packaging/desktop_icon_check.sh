#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT
#
# With the package installed, KWin finds the game's menu entry by the app id
# the window carries and draws the entry's icon at
# the left of the window's title bar. Checked as a player sees it: KWin nested
# in Xvfb, the installed game on Wayland, and the icon's magenta read from the
# title bar's pixels. Run as root inside a root where the package is installed;
# it installs KWin, Xvfb and Python there if they are missing. Every wait is
# bounded, and everything started here is stopped on any exit.
#
# Usage: cat <build>/package_facts.sh tools/lib.sh packaging/desktop_icon_check.sh | bash -s
# (the build's facts set app_id and window_background)
if ! declare -F fail >/dev/null; then
  # shellcheck source=tools/lib.sh
  source "$(dirname "$(realpath "$0")")/../tools/lib.sh"
fi
me=desktop-icon-check

: "${app_id:?set by package_facts.sh}" "${window_background:?set by package_facts.sh}"
entry=/usr/share/applications/$app_id.desktop

need=()
for package in kwin-wayland kwin-style-breeze xvfb xauth dbus python3; do
  installed "$package" || need+=("$package")
done
if [[ ${#need[@]} -gt 0 ]]; then
  echo "   installing ${need[*]}"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

[[ -f $entry ]] || fail "no menu entry $entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
echo "   $entry names the icon '$icon'"

scratch=$(mktemp -d)
chmod 700 "$scratch"
log_dir=$scratch
kwin=$(kwin_copy "$scratch")
# dbus-run-session leaves KWin behind when it is stopped, and a KWin whose
# display has gone keeps a core busy: it is stopped by its own path.
kwin_gone() { ! pgrep -f "$kwin" >/dev/null; }
stop_all() {
  pkill -f "$kwin" 2>/dev/null || true
  wait_until 50 kwin_gone || pkill -KILL -f "$kwin" 2>/dev/null || true
  stop_started
  rm -rf "$scratch"
}
trap stop_all EXIT

start_xvfb 1024x768
export XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config"
mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"

socket=dropla-icon
start_bg "$scratch/kwin.log" dbus-run-session -- "$kwin" --x11-display "$DISPLAY" --socket "$socket" \
  --width 1000 --height 740
wait_until 200 test -S "$XDG_RUNTIME_DIR/$socket" || fail "KWin did not open its socket"

# Debian installs games in /usr/games, which root's PATH lacks.
start_bg "$scratch/dropla.log" env -u DISPLAY WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
  PATH="$PATH:/usr/games" dropla

# Reads the X screen, finds the game window by its background and counts the
# icon's magenta in the left part of the title bar above it. Prints the count,
# or nothing while no game window shows.
cat >"$scratch/title_icon.py" <<'EOF'
import ctypes, os, sys
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
width, height = 1024, 768
image = x11.XGetImage(display, x11.XDefaultRootWindow(display), 0, 0, width, height, 0xFFFFFFFF, 2)
pixel = lambda x, y: x11.XGetPixel(image, x, y) & 0xFFFFFF
background = int(os.environ["WINDOW_BACKGROUND"], 16)
top = left = None
for y in range(0, height, 2):
    run = [x for x in range(0, width, 4) if pixel(x, y) == background]
    if len(run) >= 50:
        top, left = y, run[0]
        break
if top is not None:
    magenta = 0
    for y in range(max(0, top - 45), top):
        for x in range(max(0, left - 10), min(width, left + 60)):
            p = pixel(x, y)
            r, g, b = p >> 16, (p >> 8) & 0xFF, p & 0xFF
            magenta += r > 150 and b > 150 and g < 80
    print(magenta)
x11.XDestroyImage(image)
EOF

# icon_shows: the probe sees the icon; `seen` keeps its last count.
seen=""
icon_shows() {
  local count
  count=$(WINDOW_BACKGROUND=$window_background python3 "$scratch/title_icon.py" 2>>"$scratch/probe.log" || true)
  [[ -n $count ]] || return 1
  seen=$count
  ((count >= 10))
}
wait_until 300 icon_shows || true
[[ -n $seen ]] || fail "the game window did not show on KWin"
[[ $seen -ge 10 ]] || fail "KWin shows the window without the game's icon ($seen magenta pixels in its title bar)"
echo "   KWin shows the game's icon in the window's title bar ($seen pixels of its magenta)"
