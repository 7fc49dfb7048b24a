#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT

# Start-up to first paint and peak memory of the game's window against a bare
# Qt window, on the offscreen platform and on a real X server (xvfb-run).
# Usage: bench/startup.sh [build dir, default build/default] [runs, default 7]
set -euo pipefail

build=${1:-build/default}
runs=${2:-7}
bench_dir="$build/bench"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

QT_QPA_PLATFORM=offscreen "$bench_dir/startup_bench" "$runs"
echo
if command -v xvfb-run >/dev/null; then
  # 24-bit screen of ordinary size; -a picks a free display number.
  env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" "$bench_dir/startup_bench" "$runs"
else
  echo "xvfb-run is missing: no figures on an X server (tools/setup.sh installs it)"
fi
