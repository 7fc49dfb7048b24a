#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT

# Smoke test on a real Wayland compositor: weston, nested in Xvfb through its
# X11 backend (its headless backend has no keyboard). The game runs on Qt's
# Wayland plugin; real keys go in through XTEST into weston's window, which
# weston hands to the game, and the driver reads the game from weston's
# pixels. On the way the windows are maximised and restored: weston ends a
# program whose maximised window keeps a size of its own. The game played to
# its end must exit with status 0.
#
# Usage: smoke_weston.sh <path to dropla> <path to desktop_driver>
# shellcheck source=tests/ui/smoke_harness.sh
source "$(dirname "$(realpath "$0")")/smoke_harness.sh"
harness_begin "$@"
start_xvfb 1024x768
socket="dropla-smoke"
start_weston "$socket"
play_game "$socket" wayland weston "$output" 75
echo "PASS: played on weston to the end; the game ended with status 0"
