#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT

# Start-up to first paint and peak memory of the game's window against its
# floors, on the offscreen platform and on a real X server (an Xvfb of its
# own), each platform measured by startup_bench as many times as asked.
# Usage: bench/startup.sh [build dir, default build/default] [runs per measurement, default 7]
#                         [measurements per platform, default 1]
# shellcheck source=tools/lib.sh
source "$(dirname "$(realpath "$0")")/../tools/lib.sh"

build=${1:-build/default}
runs=${2:-7}
times=${3:-1}
bench_dir="$build/bench"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
log_dir=$(mktemp -d)
trap 'stop_started; rm -rf "$log_dir"' EXIT

for ((n = 1; n <= times; n++)); do
  QT_QPA_PLATFORM=offscreen "$bench_dir/startup_bench" "$runs"
  echo
done
if command -v Xvfb >/dev/null; then
  # A 24-bit screen of ordinary size.
  start_xvfb 1280x1024
  for ((n = 1; n <= times; n++)); do
  env -u QT_QPA_PLATFORM "$bench_dir/startup_bench" "$runs"
  echo
  done
else
  echo "Xvfb is missing: no figures on an X server (tools/setup.sh installs it)"
fi
