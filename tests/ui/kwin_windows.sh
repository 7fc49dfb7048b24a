#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT
#
# Asks a running KWin, on the session bus, for the game's windows as KWin
# itself sees them: with a fixed size, neither may offer to maximise, and the
# box must sit over the game window. Whether they offer to minimise is shown,
# not judged: xdg-shell gives a program no way to ask for no minimise button,
# so that is KWin's own choice (it offers it on every normal window). KWin runs the script
# below and writes what it prints to its log, with a mark for this call.
#
# Usage: kwin_windows.sh <KWin's log>
# shellcheck source=tools/lib.sh
source "$(dirname "$(realpath "$0")")/../../tools/lib.sh"
log=$1
mark="dropla-$$-$RANDOM"
script=$(mktemp --suffix=.js)
trap 'rm -f "$script"' EXIT
cat >"$script" <<JS
// KWin 6 lists windows with windowList(), KWin 5 clients with clientList().
const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (const w of windows) {
    if (!w.caption.startsWith("Orvan's")) continue;
    const g = w.frameGeometry;
    print("$mark " + [w.transient ? "box" : "window", w.maximizable, w.minimizable, Math.round(g.x), Math.round(g.y), Math.round(g.width), Math.round(g.height), w.caption].join(" "));
}
print("$mark end");
JS
call() { dbus-send --session --print-reply --dest=org.kde.KWin /Scripting "org.kde.kwin.Scripting.$1" "${@:2}"; }
call loadScript "string:$script" "string:$mark" >/dev/null
call start >/dev/null
answered=0
wait_until 50 grep -q "$mark end" "$log" || answered=1
call unloadScript "string:$mark" >/dev/null || true
[[ $answered -eq 0 ]] || fail "KWin did not answer"

failed=0
window=() box=()
while read -r _ _ kind maximizable minimizable x y width height caption; do
  echo "kwin_windows: $kind \"$caption\" at $x,$y ${width}x$height, maximizable $maximizable, minimizable $minimizable"
  if [[ $maximizable != false ]]; then
    echo "kwin_windows: \"$caption\" offers to maximise" >&2
    failed=1
  fi
  [[ $kind == window ]] && window=("$x" "$y" "$width" "$height")
  [[ $kind == box ]] && box=("$x" "$y" "$width" "$height")
done < <(grep "js: $mark " "$log" | grep -v "$mark end")
if [[ ${#window[@]} -eq 0 || ${#box[@]} -eq 0 ]]; then
  fail "KWin shows no game window and box"
fi
# The middle of the box lies within the game window.
mid_x=$((box[0] + box[2] / 2)) mid_y=$((box[1] + box[3] / 2))
if ((mid_x < window[0] || mid_x > window[0] + window[2] || mid_y < window[1] || mid_y > window[1] + window[3])); then
  echo "kwin_windows: the box sits apart from the game window" >&2
  failed=1
fi
exit $failed
