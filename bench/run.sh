#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT

# Runs every benchmark and prints its figures: `make bench`.
# Usage: bench/run.sh [build dir, default build/default]
# The figures are medians of repeated runs; on a machine busy with other work
# they still move, so compare figures taken on the same quiet machine.
# shellcheck source=tools/lib.sh
source "$(dirname "$(realpath "$0")")/../tools/lib.sh"

build=${1:-build/default}
bench_dir="$build/bench"
here=$(dirname "$0")
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
repeat=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
# Each program adds its headline figures to this file; they close the run.
DROPLA_BENCH_SUMMARY=$(mktemp)
export DROPLA_BENCH_SUMMARY
log_dir=$(mktemp -d)
trap 'stop_started; rm -rf "$DROPLA_BENCH_SUMMARY" "$log_dir"' EXIT

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), Qt $(qtpaths6 --qt-version 2>/dev/null || echo unknown), load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "== The rules alone (p50_ns: median of single runs; Time: their mean) =="
"$bench_dir/rules_bench" "${repeat[@]}"
echo
echo "== The window on the offscreen platform (p50_us: median of single runs) =="
QT_QPA_PLATFORM=offscreen "$bench_dir/window_bench" "${repeat[@]}"
echo
echo "== Naming a key press by its virtual key =="
"$bench_dir/virtual_keys_bench" "${repeat[@]}"
echo
echo "== Timer1's pace =="
"$bench_dir/timer_precision" 10 3
echo
echo "== Start-up and memory =="
"$here/startup.sh" "$build" 7 3
echo
echo "== Key to screen and CPU while playing, on a real X server =="
if command -v Xvfb >/dev/null; then
  start_xvfb 1280x1024
  # With controller support, the game built without it plays beside it.
  without_controller=()
  [[ -x "$bench_dir/dropla_without_controller" ]] && without_controller=("$bench_dir/dropla_without_controller")
  env -u QT_QPA_PLATFORM "$bench_dir/x11_bench" "$build/ui/dropla" "$bench_dir/floor_window" 500 5 \
    "${without_controller[@]}"
  if [[ -x "$bench_dir/controller_bench" ]]; then
    echo
    echo "== Controller to screen, on a real X server =="
    env -u QT_QPA_PLATFORM "$bench_dir/controller_bench" 300
  fi
else
  echo "Xvfb is missing: no figures on an X server (tools/setup.sh installs it)"
fi
echo
echo "== Key to screen on Wayland compositors, nested in Xvfb =="
if command -v Xvfb >/dev/null; then
  "$here/wayland.sh" "$build" 150
else
  echo "Xvfb is missing: no figures on Wayland compositors (tools/setup.sh installs it)"
fi
echo
echo "== Summary (load average $(cut -d' ' -f1-3 /proc/loadavg)) =="
for name in "key to screen p99" "key to screen p99 on weston" "key to screen p99 on mutter" \
  "key to screen p99 on KWin" "controller to screen p50" "Timer1 at 20 ms in play" \
  "Timer1 at 20 ms in play on weston" "start-up vs text floor" "peak RSS vs text floor" "CPU at Hard" \
  "CPU at Hard with controller support"; do
  grep -F "$name:" "$DROPLA_BENCH_SUMMARY" || echo "$name: not measured"
done
