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
# its end must exit with status 0. Every wait is bounded, and everything
# started here is stopped on any exit.
#
# Usage: smoke_wayland.sh <path to dropla> <path to x_window_driver>
set -euo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 <dropla> <x_window_driver>" >&2
  exit 2
fi
dropla=$(realpath "$1")
driver=$(realpath "$2")
# Read only by a sanitizer build: leaks of the system's libraries are not the game's.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$(realpath "$0")")/lsan_system.supp"

scratch=$(mktemp -d)
chmod 700 "$scratch"
pids=()
stop_all() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap stop_all EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in "$scratch"/*.log; do
    [[ -s $log ]] && { echo "--- $(basename "$log")" >&2; tail -n 20 "$log" >&2; }
  done
  exit 1
}

# wait_until <tenths of a second> <command...>
wait_until() {
  local tries=$1
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Xvfb picks a free display and writes its number once it is ready.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 20 -u "$display_fd" number || fail "Xvfb did not start"
exec {display_fd}<&-
export DISPLAY=":$number"

# weston with its own runtime folder and socket name, so that it meets no other.
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket="dropla-smoke"
weston --backend=x11-backend.so --use-pixman --width=800 --height=600 --socket="$socket" \
  --no-config --idle-time=0 >"$scratch/weston.log" 2>&1 &
pids+=($!)
wait_until 200 test -S "$XDG_RUNTIME_DIR/$socket" || fail "weston did not open its socket"

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland env -u DISPLAY "$dropla" >"$scratch/dropla.log" 2>&1 &
game=$!
pids+=("$game")

"$driver" wayland "Weston Compositor - screen0" 75 || fail "the driver could not play the game"

game_gone() { ! kill -0 "$game" 2>/dev/null; }
wait_until 100 game_gone || fail "the game still runs 10 s after its final box"
status=0
wait "$game" || status=$?
[[ $status -eq 0 ]] || fail "the game ended with status $status"
echo "PASS: played on weston to the end; the game ended with status 0"
