#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT

# The game started where it can show no window: each time one line on stderr
# that says so and how to get a display, nothing else, and status 1 (not
# Qt's abort).
#
# Usage: no_display.sh <path to dropla>
# shellcheck source=tools/lib.sh
source "$(dirname "$(realpath "$0")")/../../tools/lib.sh"

if [[ $# -ne 1 ]]; then
  echo "usage: $0 <dropla>" >&2
  exit 2
fi
dropla=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A display number with no server behind it.
unused=65000
while [[ -e /tmp/.X11-unix/X$unused ]]; do unused=$((unused + 1)); done

# what | environment beyond PATH, HOME and XDG_RUNTIME_DIR
cases=(
  "no display at all|"
  "a display with no server|DISPLAY=:$unused"
  "a Wayland socket that is not there|WAYLAND_DISPLAY=dropla-none QT_QPA_PLATFORM=wayland"
)

failed=0
for row in "${cases[@]}"; do
  what=${row%%|*}
  read -r -a extra <<<"${row#*|}"
  status=0
  env -i PATH="$PATH" HOME="$scratch" XDG_RUNTIME_DIR="$scratch" "${extra[@]}" \
    timeout 30 "$dropla" >"$scratch/out" 2>"$scratch/err" || status=$?
  lines=$(wc -l <"$scratch/err")
  if [[ $status -eq 1 && $lines -eq 1 && ! -s "$scratch/out" ]] && grep -q "xvfb-run dropla" "$scratch/err"; then
    echo "PASS ($what): $(cat "$scratch/err")"
  else
    echo "FAIL ($what): status $status, $lines lines on stderr:" >&2
    cat "$scratch/err" "$scratch/out" >&2
    failed=1
  fi
done
exit $failed
