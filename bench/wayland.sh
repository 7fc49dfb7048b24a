#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT

# Key to screen with the game native on weston, mutter and KWin, each nested
# in an Xvfb of its own as the smoke tests start them, beside the floor on the
# same compositor (bench/wayland_bench.cpp); then Timer1's pace at 20 ms in
# play on weston. A compositor that is not installed is skipped.
# Usage: bench/wayland.sh [build dir, default build/default] [key presses, default 150]
# shellcheck source=tests/ui/smoke_harness.sh
source "$(dirname "$(realpath "$0")")/../tests/ui/smoke_harness.sh"

build=${1:-build/default}
presses=${2:-150}
bench_dir="$build/bench"
socket="dropla-bench"

# on <compositor>: key to screen on it, in a subshell whose exit stops all it started.
on() (
  harness_begin "$build/ui/dropla" "$bench_dir/wayland_bench"
  start_xvfb 1280x1024
  [[ $1 == weston ]] || start_session_bus
  "start_$1" "$socket"
  local name=$1
  [[ $1 == kwin ]] && name=KWin
  "$driver" "$name" "$output" "$socket" "$dropla" "$bench_dir/floor_window" "$presses" ||
    fail "no key to screen figures on $name"
  [[ $1 == weston ]] || return 0
  echo "Timer1 on weston, native on Wayland:"
  env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    "$bench_dir/timer_precision" 10 2 15 weston || fail "no Timer1 figures on weston"
)

for compositor in weston mutter kwin; do
  command=$compositor
  [[ $compositor == kwin ]] && command=kwin_wayland
  if ! command -v "$command" >/dev/null; then
    echo "$compositor is missing: no figures on it (tools/setup.sh installs it)"
    continue
  fi
  on "$compositor" || true
done
