#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT

# `reuse lint` over the files the project tracks, as they are in the work tree:
# a tracked file without its licence lines fails, a stray file beside them (a
# log, a core dump, an editor's swap file) does not. reuse itself would judge
# every file git does not ignore. Outside a git checkout (a source tarball)
# every file of the tree is judged, the build folder left out.
#
# Usage: reuse_lint.sh <source folder> <build folder>
set -euo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 <source folder> <build folder>" >&2
  exit 2
fi
source_dir=$(realpath "$1")
build_dir=$(realpath -m "$2")
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # A tracked file deleted from the work tree but not from the index has nothing to judge.
  git -C "$source_dir" ls-files -z --cached --exclude-standard |
    (cd "$source_dir" && while IFS= read -r -d '' file; do
      [[ -e $file || -L $file ]] && printf '%s\0' "$file"
    done) |
    tar -C "$source_dir" --no-recursion --null --files-from=- -cf - |
    tar -C "$copy" -xf -
else
  excluded=()
  [[ $build_dir == "$source_dir"/* ]] && excluded=(--exclude="./${build_dir#"$source_dir"/}")
  tar -C "$source_dir" "${excluded[@]}" -cf - . | tar -C "$copy" -xf -
fi
reuse --root "$copy" lint
