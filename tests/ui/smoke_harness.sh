#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT
#
# What the smoke tests share, sourced by each: an Xvfb of its own, on it the
# game itself or a compositor nested in it that meets no other (its own
# runtime folder, socket and session bus) with the game native on Wayland,
# the driver that plays it through real keys, and the game's exit status.
# Every wait is bounded, and everything started here is stopped on any exit.
# A failing test shows what it saw: the driver's last steps, each with the
# second it was taken, and the end of the game's, the compositor's and the
# display's logs.
#
# Usage from a test: harness_begin "$@"; start_xvfb <size>; start_session_bus;
# start_compositor <name> <socket> <command...>; play_game <socket> <driver arguments...>

# shellcheck source=tools/lib.sh
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../../tools/lib.sh"

# harness_begin <dropla> <driver>
harness_begin() {
  if [[ $# -ne 2 ]]; then
    echo "usage: $0 <dropla> <driver>" >&2
    exit 2
  fi
  dropla=$(realpath "$1")
  driver=$(realpath "$2")
  # shellcheck disable=SC2034 # the tests name their helpers by it
  here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
  use_lsan_suppressions
  scratch=$(mktemp -d)
  chmod 700 "$scratch"
  log_dir=$scratch
  export XDG_RUNTIME_DIR="$scratch/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # The driver's own record of its steps; shown with the logs on a failure.
  export DROPLA_DRIVER_STEPS="$scratch/driver_steps.log"
  game_env=()
  began=${EPOCHREALTIME/[.,]/}
  trap stop_all EXIT
}

stop_all() {
  stop_started
  rm -rf "$scratch"
}

process_gone() { ! kill -0 "$1" 2>/dev/null; }

# drive <driver arguments...>: the driver's steps go to driver.log as well,
# each line with the seconds since the test began.
drive() {
  local line tenths
  "$driver" "$@" 2>&1 | while IFS= read -r line; do
    tenths=$(((${EPOCHREALTIME/[.,]/} - began) / 100000))
    printf '%4d.%d s  %s\n' $((tenths / 10)) $((tenths % 10)) "$line"
  done | tee -a "$scratch/driver.log"
}

# A session bus of the test's own, for the compositor and the game.
start_session_bus() {
  start_bg "$scratch/bus.log" dbus-daemon --session --nofork --nopidfile --address="unix:path=$scratch/bus"
  wait_until 100 test -S "$scratch/bus" || fail "the session bus did not start"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/bus"
}

# start_compositor <name> <socket> <command...>, and start_service for a
# daemon of the session the compositor needs: ready once its socket is in the
# runtime folder. Its output goes to <name>.log.
start_service() {
  local name=$1 socket=$2
  shift 2
  start_bg "$scratch/$name.log" "$@"
  wait_until 200 test -S "$XDG_RUNTIME_DIR/$socket" || fail "$name did not open its socket"
}
start_compositor() { start_service "$@"; }

# start_weston, start_mutter and start_kwin <socket>: the compositor nested
# in the X display, as every test and benchmark starts it; each sets
# `output`, the title its output window on the X display begins with.
# weston through its X11 backend (its headless backend has no keyboard).
# shellcheck disable=SC2034 # output: read by the scripts that source this file
start_weston() {
  # weston drops input while it fades its desktop in (weston 14 fades for
  # about 1.5 s); without the fade it takes keys as soon as it shows a window.
  printf '[core]\nidle-time=0\n[shell]\nstartup-animation=none\n' >"$scratch/weston.ini"
  start_compositor weston "$1" weston --backend=x11-backend.so --use-pixman --width=800 --height=600 \
    --socket="$1" --config="$scratch/weston.ini"
  output="Weston Compositor - screen0"
}

# mutter needs the session bus (start_session_bus).
# shellcheck disable=SC2034 # output: read by the scripts that source this file
start_mutter() {
  # Without --no-x11 its XWayland would take the lowest free X display.
  if [[ $(mutter --help 2>&1) == *--nested* ]]; then
    start_compositor mutter "$1" env MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 MUTTER_DEBUG_DUMMY_MONITOR_SCALES=1 \
      mutter --wayland --nested --no-x11 --wayland-display "$1"
    output=mutter
  else
    # mutter 50 runs nested no more. Its development kit shows a virtual
    # monitor of mutter's, pixel for pixel, in a window on the X display,
    # through a PipeWire screen cast, and passes that window's keys and
    # pointer on to mutter: a program is played and read there as in a
    # nested mutter.
    start_service pipewire pipewire-0 pipewire
    start_service wireplumber pipewire-0-manager wireplumber
    start_compositor mutter "$1" mutter --wayland --devkit --no-x11 --wayland-display "$1"
    output="Mutter Development Kit"
  fi
}

# KWin needs the session bus; its scripts' output goes to kwin.log.
# shellcheck disable=SC2034 # output: read by the scripts that source this file
start_kwin() {
  mkdir -p "$scratch/config"
  local kwin
  kwin=$(kwin_copy "$scratch/bin")
  start_compositor kwin "$1" env XDG_CONFIG_HOME="$scratch/config" QT_LOGGING_RULES="kwin_scripting.debug=true" \
    "$kwin" --x11-display "$DISPLAY" --socket "$1" --width 1024 --height 768
  # KWin names its window after its version and socket as well.
  output="KDE Wayland Compositor"
}

# play_game <socket> <driver arguments...>: the game, native on Wayland and
# kept from the X display, played by the driver to its end; it must then exit
# with status 0. Its output goes to dropla.log; the array game_env adds to
# its environment.
play_game() {
  local socket=$1 game status=0
  shift
  start_bg "$scratch/dropla.log" env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    "${game_env[@]}" "$dropla"
  game=${started_pids[-1]}
  drive "$@" || fail "the driver could not play the game"
  wait_until 100 process_gone "$game" || fail "the game still runs 10 s after its final box"
  wait "$game" || status=$?
  [[ $status -eq 0 ]] || fail "the game ended with status $status"
}
