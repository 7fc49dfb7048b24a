#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT

# Smoke test on a real X server: starts the game under Xvfb, finds its window
# by title and ends it two ways, each time expecting the program to end with
# status 0: closed as a desktop's close button closes it, and played to the
# end, with the final-score box answered. Then, under several keyboard
# layouts, typed keys with and without Ctrl must pause the game or not, as
# the key they are. Every wait is bounded.
#
# Usage: smoke_real_x.sh <path to dropla> <path to desktop_driver>
# shellcheck source=tests/ui/smoke_harness.sh
source "$(dirname "$(realpath "$0")")/smoke_harness.sh"
harness_begin "$@"
start_xvfb 1024x768
title="Orvan's D*opla"
box_title="Orvan's Dropla"
# This one must meet the X server, whatever the player's session is.
unset WAYLAND_DISPLAY

# run_game <what> <driver arguments...>: starts the game, lets the driver end
# it, and expects the program gone with status 0 within 10 s of that.
run_game() {
  local what=$1 fault="" status=0
  shift
  QT_QPA_PLATFORM=xcb "$dropla" >"$scratch/dropla.log" 2>&1 &
  local pid=$!
  if ! drive "$@"; then
    fault="the driver could not do its part"
  elif ! wait_until 100 process_gone "$pid"; then
    fault="the game still runs 10 s later"
  fi
  if [[ -n $fault ]]; then
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  else
    wait "$pid" || status=$?
    [[ $status -eq 0 ]] || fault="the game ended with status $status"
  fi
  if [[ -n $fault ]]; then
    echo "FAIL ($what): $fault" >&2
    show_logs
    return 1
  fi
  echo "PASS ($what): the game ended with status 0"
}

failed=0
run_game "closed by its close button" close "$title" 20 || failed=1
run_game "played to the end" play "$title" "$box_title" 90 || failed=1

# layout for setxkbmap | keys typed in one game, each [ctrl+]<keysym>:<box|none>
# (-noreset keeps the layout after setxkbmap disconnects)
layouts=(
  "us|p:box ctrl+p:box o:none"
  "ru|Cyrillic_ze:box ctrl+Cyrillic_ze:box Cyrillic_ka:none"
  "gr|Greek_pi:box ctrl+Greek_pi:box"
  "us -variant dvorak|p:box ctrl+p:box l:none ctrl+l:none"
)
for row in "${layouts[@]}"; do
  layout=${row%%|*}
  read -r -a presses <<<"${row#*|}"
  # shellcheck disable=SC2086 # the layout is several words
  if ! setxkbmap $layout; then
    echo "FAIL (layout $layout): setxkbmap refused it" >&2
    failed=1
    continue
  fi
  run_game "layout $layout: ${presses[*]}" keys "$title" "$box_title" 30 "${presses[@]}" || failed=1
done
exit $failed
