#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT

# The game as a screen reader meets it: on Xvfb, in a private session bus
# whose accessibility bus is switched on as a desktop does, read and played
# through AT-SPI by a client that is not Qt (tests/ui/reader_client.py). A
# stand-in xdg-open on the PATH records the address the game hands to the
# desktop. Before that, the window tests of the events Qt sends to such a
# bus (ui_accessible_test), which the offscreen platform cannot run, run here
# on X. Every wait is bounded.
#
# Usage: smoke_reader.sh <dropla> <desktop_driver> <ui_accessible_test> [tree]
#   tree: only print the game's accessible tree.
# shellcheck source=tests/ui/smoke_harness.sh
source "$(dirname "$(realpath "$0")")/smoke_harness.sh"
if [[ $# -lt 3 || $# -gt 4 ]]; then
  echo "usage: $0 <dropla> <desktop_driver> <ui_accessible_test> [tree]" >&2
  exit 2
fi
window_tests=$(realpath "$3")
mode=${4:-check}
harness_begin "$1" "$2"
start_xvfb 1024x768
# The session bus starts after the display, so that the accessibility
# services it starts find the display.
start_session_bus
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# Qt 6.4 misses the accessibility bus when it is given by address: it asks org.a11y.Bus.
unset AT_SPI_BUS_ADDRESS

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
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null ||
  fail "the accessibility bus could not be switched on"

# As when a reader runs: Qt takes up the accessibility bus at start.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

if [[ $mode != tree ]]; then
  DROPLA_ACCESSIBILITY_BUS=1 timeout 60 "$window_tests" --gtest_filter='AccessibleEvents.*' ||
    fail "the window's accessibility events"
fi

start_bg "$scratch/dropla.log" "$dropla"
game=${started_pids[-1]}
# The player's window has the keyboard, as a window manager gives it.
drive focus "Orvan's D*opla" 20 >/dev/null || fail "the game's window did not take the focus"
# The Debian Python, which python3-gi serves, whatever python3 comes first on the PATH.
if [[ $mode == tree ]]; then
  /usr/bin/python3 "$here/reader_client.py" tree || fail "the reader could not read the tree"
else
  /usr/bin/python3 "$here/reader_client.py" check "$scratch/opened" || fail "the reader did not find the game as it should"
fi
process_gone "$game" && fail "the game ended during the test"
echo "PASS: the game read and played through AT-SPI"
