# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT
#
# What the project's scripts share, sourced by each of them (tests/ui,
# tools, packaging, bench). A script that runs where this file is not, such
# as the icon check inside a fresh root, is piped in after it:
#   cat tools/lib.sh packaging/desktop_icon_check.sh | bash -s
#
# A script may set `me` (its name in messages, by default its file name) and,
# where it keeps logs, `log_dir`, before it calls anything here.

set -euo pipefail

me=${me:-$(basename "$0" .sh)}
log_dir=${log_dir:-}
# The project's tree, when this file is read from it rather than piped in.
if [[ -f ${BASH_SOURCE[0]:-} ]]; then
  tree=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")
fi
# What start_bg started, stopped again by stop_started in reverse order.
started_pids=()

# fail <message>: says what failed and how the end of each log in $log_dir
# reads, then exits with status 1.
fail() {
  echo "$me: FAIL: $*" >&2
  show_logs
  exit 1
}

# show_logs: the end of every log in $log_dir, on stderr.
show_logs() {
  local log
  [[ -n $log_dir && -d $log_dir ]] || return 0
  for log in "$log_dir"/*.log; do
    [[ -s $log ]] && { echo "--- the end of $(basename "$log")" >&2; tail -n 25 "$log" >&2; }
  done
  return 0
}

# wait_until <tenths of a second> <command...>: true as soon as the command
# succeeds, tried every tenth of a second; false when it never did in that time.
wait_until() {
  local deadline=$((${EPOCHREALTIME/[.,]/} + $1 * 100000))
  shift
  until "$@"; do
    ((${EPOCHREALTIME/[.,]/} < deadline)) || return 1
    sleep 0.1
  done
}

# not_running <pid>: gone, or ended and not yet reaped.
not_running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  [[ ${stat##*) } == Z* ]]
}

# start_bg <log> <command...>: runs the command in the background, its output
# in <log>, to be stopped by stop_started.
start_bg() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 &
  started_pids+=($!)
}

# Last started, first stopped: a game before its compositor, the compositor
# before its display. A program whose display has gone can spin instead of
# ending: one that outlives its TERM by 5 s is killed.
stop_started() {
  local n pid
  for ((n = ${#started_pids[@]} - 1; n >= 0; n--)); do
    pid=${started_pids[n]}
    kill "$pid" 2>/dev/null || true
    wait_until 50 not_running "$pid" || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  started_pids=()
}

# start_xvfb <width>x<height>: an Xvfb of the script's own on a free display,
# which it names once it is ready; exports DISPLAY. -noreset keeps a keymap
# set by setxkbmap after that client disconnects.
start_xvfb() {
  local number display_fd
  exec {display_fd}<> <(:)
  start_bg "${log_dir:-/tmp}/xvfb.log" Xvfb -displayfd "$display_fd" -screen 0 "$1x24" -nolisten tcp -noreset
  read -r -t 20 -u "$display_fd" number || fail "Xvfb did not start"
  exec {display_fd}<&-
  export DISPLAY=":$number"
}

# kwin_copy <folder>: kwin_wayland carries a file capability that a container
# refuses to grant; a copy of it carries none. Prints the copy's path.
kwin_copy() {
  mkdir -p "$1"
  cp "$(command -v kwin_wayland)" "$1/kwin_wayland"
  echo "$1/kwin_wayland"
}

# installed <package>[:<architecture>]: the Debian package is installed. A
# name without an architecture is this machine's package, or an
# architecture-independent one; with another architecture added, dpkg lists
# a package once for each architecture it knows it in.
installed() {
  local wanted=${1#*:}
  [[ $1 == *:* ]] || wanted="$(dpkg --print-architecture)|all"
  dpkg-query -W -f='${Architecture} ${Status}\n' "$1" 2>/dev/null | grep -Eqx "($wanted) install ok installed"
}

# use_lsan_suppressions: read only by a sanitizer build; leaks of the
# system's libraries that tests/ui/lsan_system.supp names are not the game's.
use_lsan_suppressions() {
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$tree/tests/ui/lsan_system.supp"
}
