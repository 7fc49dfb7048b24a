#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
# SPDX-License-Identifier: MIT
#
# What the Wayland smoke tests share, sourced by each: an Xvfb of its own, a
# compositor nested in it that meets no other (its own runtime folder, socket
# and session bus), the game native on Wayland, the driver that plays it
# through real keys, and the game's exit status. Every wait is bounded, and
# everything started here is stopped on any exit.
#
# Usage from a test: harness_begin "$@"; start_xvfb; start_session_bus;
# start_compositor <name> <socket> <command...>; play_game <socket> <driver arguments...>

set -euo pipefail

harness_begin() {
  if [[ $# -ne 2 ]]; then
    echo "usage: $0 <dropla> <x_window_driver>" >&2
    exit 2
  fi
  dropla=$(realpath "$1")
  driver=$(realpath "$2")
  here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
  # Read only by a sanitizer build: leaks of the system's libraries are not the game's.
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan_system.supp"
  scratch=$(mktemp -d)
  chmod 700 "$scratch"
  export XDG_RUNTIME_DIR="$scratch/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  pids=()
  game_env=()
  trap stop_all EXIT
}

# Last started, first stopped: the game before its compositor, the
# compositor before its display.
# A compositor whose display has gone can spin instead of ending: one that
# outlives its TERM by 5 s is killed.
stop_all() {
  local n
  for ((n = ${#pids[@]} - 1; n >= 0; n--)); do
    kill "${pids[n]}" 2>/dev/null || true
    wait_until 50 not_running "${pids[n]}" || kill -KILL "${pids[n]}" 2>/dev/null || true
    wait "${pids[n]}" 2>/dev/null || true
  done
  rm -rf "$scratch"
}

# not_running <pid>: gone, or ended and not yet reaped.
not_running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  [[ ${stat##*) } == Z* ]]
}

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

process_gone() { ! kill -0 "$1" 2>/dev/null; }

# start_xvfb <width>x<height>: Xvfb picks a free display and writes its
# number once it is ready.
start_xvfb() {
  local number display_fd
  exec {display_fd}<> <(:)
  Xvfb -displayfd "$display_fd" -screen 0 "$1x24" -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
  pids+=($!)
  read -r -t 20 -u "$display_fd" number || fail "Xvfb did not start"
  exec {display_fd}<&-
  export DISPLAY=":$number"
}

# A session bus of the test's own, for the compositor and the game.
start_session_bus() {
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$scratch/bus" >"$scratch/bus.log" 2>&1 &
  pids+=($!)
  wait_until 100 test -S "$scratch/bus" || fail "the session bus did not start"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/bus"
}

# start_compositor <name> <socket> <command...>, and start_service for a
# daemon of the session the compositor needs: ready once its socket is in the
# runtime folder. Its output goes to <name>.log.
start_service() {
  local name=$1 socket=$2
  shift 2
  "$@" >"$scratch/$name.log" 2>&1 &
  pids+=($!)
  wait_until 200 test -S "$XDG_RUNTIME_DIR/$socket" || fail "$name did not open its socket"
}
start_compositor() { start_service "$@"; }

# play_game <socket> <driver arguments...>: the game, native on Wayland and
# kept from the X display, played by the driver to its end; it must then exit
# with status 0. Its output goes to dropla.log, the driver's to driver.log;
# the array game_env adds to its environment.
play_game() {
  local socket=$1 game status=0
  shift
  WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland env -u DISPLAY "${game_env[@]}" "$dropla" >"$scratch/dropla.log" 2>&1 &
  game=$!
  pids+=("$game")
  "$driver" "$@" 2>&1 | tee "$scratch/driver.log" || fail "the driver could not play the game"
  wait_until 100 process_gone "$game" || fail "the game still runs 10 s after its final box"
  wait "$game" || status=$?
  [[ $status -eq 0 ]] || fail "the game ended with status $status"
}
