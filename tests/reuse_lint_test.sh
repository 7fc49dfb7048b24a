#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT

# reuse_lint.sh on a small project of one licensed file: in a git checkout it
# judges what git tracks, and nothing else; in a tree without git, every file
# but the build folder.
#
# Usage: reuse_lint_test.sh <path to reuse_lint.sh> <path to LICENSES/MIT.txt>
set -euo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 <reuse_lint.sh> <MIT.txt>" >&2
  exit 2
fi
lint=$(realpath "$1")
licence=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# fresh_project <folder>: the licence and one file that declares it.
# REUSE-IgnoreStart: the lines written here are the small project's, not this file's.
fresh_project() {
  mkdir -p "$1/LICENSES" "$1/build"
  cp "$licence" "$1/LICENSES/MIT.txt"
  printf '# SPDX-FileCopyrightText: 2026 Orvan%ss Dropla developers\n#\n# SPDX-License-Identifier: MIT\n' "'" >"$1/run.sh"
  echo "built" >"$1/build/output"
}
# REUSE-IgnoreEnd

# what | git (yes: a checkout, no: a tarball) | what is done to the project | expected status
cases=(
  "a checkout as it is|yes|true|0"
  "a stray file in a checkout|yes|echo log >stray.log|0"
  "a tracked file without licence lines|yes|echo text >new.txt && git add new.txt|1"
  "a tracked file that lost its licence lines|yes|echo text >run.sh|1"
  "a tarball as it is|no|true|0"
  "a file without licence lines in a tarball|no|echo text >new.txt|1"
)

failed=0
for row in "${cases[@]}"; do
  IFS='|' read -r what git change expected <<<"$row"
  project="$scratch/project"
  rm -rf "$project"
  fresh_project "$project"
  if [[ $git == yes ]]; then
    git -C "$project" init -q
    printf '/build/\n' >"$project/.gitignore"
    git -C "$project" add LICENSES run.sh
  fi
  (cd "$project" && eval "$change")
  status=0
  "$lint" "$project" "$project/build" >"$scratch/out" 2>&1 || status=$?
  if [[ $status -eq $expected ]]; then
    echo "PASS ($what): status $status"
  else
    echo "FAIL ($what): status $status, expected $expected" >&2
    cat "$scratch/out" >&2
    failed=1
  fi
done
exit $failed
