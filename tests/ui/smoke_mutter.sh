#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT
#
# Smoke test on GNOME's compositor: mutter nested in Xvfb, the game native on
# Wayland, played with real keys and read from mutter's pixels. mutter draws
# no title bars, so Qt draws its own. The box must show its title in full and
# never grow into a screen-sized box; keys reach the game at once after it;
# the game played to its end exits with status 0. mutter centres a box over
# its window only when it knows the box for a modal dialog, which Qt tells it
# through the xdg_wm_dialog_v1 protocol where both speak it: then the box
# must sit over the window.
#
# Usage: smoke_mutter.sh <path to dropla> <path to desktop_driver>
# shellcheck source=tests/ui/smoke_harness.sh
source "$(dirname "$(realpath "$0")")/smoke_harness.sh"
harness_begin "$@"
start_xvfb 1280x1024
start_session_bus
socket="dropla-smoke"
start_mutter "$socket"
# The game's side of the protocol tells whether it named the box modal.
game_env=(WAYLAND_DEBUG=client)
play_game "$socket" wayland mutter "$output" 75
# Older libwayland names objects interface@id, newer (Debian testing) interface#id.
if grep -q 'xdg_wm_dialog_v1[@#][0-9]*\.get_xdg_dialog' "$scratch/dropla.log"; then
  grep -q "the box sits over the window" "$scratch/driver.log" ||
    fail "mutter knew the box for a modal dialog, yet placed it apart from the window"
  placed="over the window"
else
  placed="where mutter chose: the game named no modal dialog to it"
fi
echo "PASS: played on mutter to the end; the box sat $placed; the game ended with status 0"
