#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
# SPDX-License-Identifier: MIT

# The game as a screen reader meets it: on Xvfb, in a private session bus
# whose accessibility bus is switched on as a desktop does, read and played
# through AT-SPI by a client that is not Qt (tests/ui/reader_client.py). A
# stand-in xdg-open on the PATH records the address the game hands to the
# desktop. Before that, the window tests of the events Qt sends to such a
# bus (ui_accessible_test), which the offscreen platform cannot run, run here
# on X. Every wait is bounded.
#
# Usage: smoke_reader.sh <dropla> <ui_accessible_test> <desktop_driver> [tree]
#   tree: only print the game's accessible tree.
set -euo pipefail

if [[ $# -lt 3 || $# -gt 4 ]]; then
  echo "usage: $0 <dropla> <ui_accessible_test> <desktop_driver> [tree]" >&2
  exit 2
fi

if [[ -z "${DROPLA_READER_UNDER_BUS:-}" ]]; then
  export DROPLA_READER_UNDER_BUS=1
  # The session bus inside Xvfb, so that the accessibility services it
  # starts find the display.
  exec timeout --kill-after=5 150 xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" \
    dbus-run-session -- "$0" "$(realpath "$1")" "$(realpath "$2")" "$(realpath "$3")" "${4:-check}"
fi

dropla=$1
window_tests=$2
driver=$3
mode=$4
here=$(dirname "$(realpath "$0")")
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# Qt 6.4 misses the accessibility bus when it is given by address: it asks org.a11y.Bus.
unset AT_SPI_BUS_ADDRESS
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan_system.supp"

scratch=$(mktemp -d)
game=
# shellcheck disable=SC2317 # run by the EXIT trap
cleanup() {
  if [[ -n "$game" ]] && kill -0 "$game" 2>/dev/null; then
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# The desktop's browser: records the address it is asked to open.
mkdir "$scratch/bin"
cat >"$scratch/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$1" >"$scratch/opened"
EOF
chmod +x "$scratch/bin/xdg-open"
export PATH="$scratch/bin:$PATH"

# What a desktop's accessibility switch does: org.a11y.Bus is started on
# demand and starts the accessibility bus with its registry.
if ! gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null; then
  echo "FAIL: the accessibility bus could not be switched on" >&2
  exit 1
fi

# As when a reader runs: Qt takes up the accessibility bus at start.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

status=0
if [[ $mode != tree ]] &&
  ! DROPLA_ACCESSIBILITY_BUS=1 timeout 60 "$window_tests" --gtest_filter='AccessibleEvents.*'; then
  echo "FAIL: the window's accessibility events" >&2
  status=1
fi

"$dropla" &
game=$!
# The player's window has the keyboard, as a window manager gives it.
if ! "$driver" focus "Orvan's D*opla" 20 >/dev/null; then
  echo "FAIL: the game's window did not take the focus" >&2
  exit 1
fi
# The Debian Python, which python3-gi serves, whatever python3 comes first on the PATH.
if [[ $mode == tree ]]; then
  /usr/bin/python3 "$here/reader_client.py" tree || status=$?
else
  /usr/bin/python3 "$here/reader_client.py" check "$scratch/opened" || status=$?
fi
kill -0 "$game" 2>/dev/null || {
  echo "FAIL: the game ended during the test" >&2
  status=1
}
exit $status
