#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT
#
# Smoke test on KDE Plasma's compositor: KWin nested in Xvfb, the game native
# on Wayland, played with real keys and read from KWin's pixels. KWin draws
# the title bars itself (Breeze) and honours fixed sizes: while the Pause box
# is open, KWin's own state must show neither window offering to maximise,
# and the box over the window (whether they offer to minimise is KWin's own
# choice, shown in the log). The box must show its title in full and never
# grow into a screen-sized box; keys reach the game at once after it; the
# game played to its end exits with status 0.
#
# Usage: smoke_kwin.sh <path to dropla> <path to desktop_driver>
# shellcheck source=tests/ui/smoke_harness.sh
source "$(dirname "$(realpath "$0")")/smoke_harness.sh"
harness_begin "$@"
start_xvfb 1280x1024
start_session_bus
socket="dropla-smoke"
start_kwin "$socket"
# kwin_windows.sh asks KWin for its windows while the Pause box is open.
play_game "$socket" wayland kwin "$output" 75 "$here/kwin_windows.sh $scratch/kwin.log"
echo "PASS: played on KWin to the end; neither window offered maximise; the game ended with status 0"
