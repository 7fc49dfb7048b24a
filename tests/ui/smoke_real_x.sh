#!/usr/bin/env bash
# Smoke test on a real X server: starts the game under Xvfb, finds its window
# by title, closes it as a desktop's close button would, and expects the
# program to end with status 0. Every wait is bounded.
#
# Usage: smoke_real_x.sh <path to dropla> <path to x_close_window>
set -euo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 <dropla> <x_close_window>" >&2
  exit 2
fi

if [[ -z "${DROPLA_SMOKE_UNDER_X:-}" ]]; then
  dropla=$(realpath "$1")
  closer=$(realpath "$2")
  export DROPLA_SMOKE_UNDER_X=1
  # The outer bound only catches a stuck Xvfb; the steps below have their own.
  exec timeout --kill-after=5 90 \
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$dropla" "$closer"
fi

dropla=$1
closer=$2
# The window tests run offscreen; this one must meet the X server.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

"$dropla" &
pid=$!

stop_game() {
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

if ! "$closer" "Orvan's D*opla" 20; then
  echo "FAIL: the game's window did not appear" >&2
  stop_game
  exit 1
fi

for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: the game still runs 10 s after its window was asked to close" >&2
  stop_game
  exit 1
fi

status=0
wait "$pid" || status=$?
if [[ $status -ne 0 ]]; then
  echo "FAIL: the game ended with status $status" >&2
  exit 1
fi
echo "PASS: the game closed its window and ended with status 0"
