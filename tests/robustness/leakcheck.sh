#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT

# Runs one whole real-window game under valgrind memcheck and passes only when
# nothing is definitely lost. Usage: leakcheck.sh PATH/TO/dropla_leak_game
# shellcheck source=tools/lib.sh
source "$(dirname "$(realpath "$0")")/../../tools/lib.sh"
here="$(cd "$(dirname "$0")" && pwd)"
program="$1"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT

status=0
valgrind --tool=memcheck --error-exitcode=1 --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --suppressions="$here/qt.supp" --gen-suppressions=all \
  --log-file="$log" "$program" || status=$?

if grep -q "All heap blocks were freed" "$log"; then
  lost=0
else
  lost=$(sed -n 's/.*definitely lost: \([0-9,]*\) bytes.*/\1/p' "$log" | tr -d , | tail -1)
fi
if [[ $status -ne 0 || -z "$lost" || "$lost" != 0 ]]; then
  cat "$log"
  echo "leakcheck failed: exit status $status, definitely lost: ${lost:-?} bytes"
  exit 1
fi
echo "definitely lost: 0 bytes"
