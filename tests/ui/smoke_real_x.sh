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
set -euo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 <dropla> <desktop_driver>" >&2
  exit 2
fi

if [[ -z "${DROPLA_SMOKE_UNDER_X:-}" ]]; then
  dropla=$(realpath "$1")
  driver=$(realpath "$2")
  export DROPLA_SMOKE_UNDER_X=1
  # The outer bound only catches a stuck Xvfb; the steps below have their own.
  exec timeout --kill-after=5 150 \
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" "$0" "$dropla" "$driver"
fi

dropla=$1
driver=$2
title="Orvan's D*opla"
box_title="Orvan's Dropla"
# Read only by a sanitizer build: leaks of the system's libraries are not the game's.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$(realpath "$0")")/lsan_system.supp"

# run_game <what> <driver arguments...>: starts the game, lets the driver end
# it, and expects the program gone with status 0 within 10 s of that.
run_game() {
  local what=$1
  shift
  QT_QPA_PLATFORM=xcb "$dropla" &
  local pid=$!
  if ! "$driver" "$@"; then
    echo "FAIL ($what): the driver could not do its part" >&2
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return 1
  fi
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL ($what): the game still runs 10 s later" >&2
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return 1
  fi
  local status=0
  wait "$pid" || status=$?
  if [[ $status -ne 0 ]]; then
    echo "FAIL ($what): the game ended with status $status" >&2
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
