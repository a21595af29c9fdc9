#!/usr/bin/env bash
# The replay in the real window, driven as a person would: Xvfb with openbox, xdotool for the
# keys and the pointer, screenshots of the screen. Each replayed state the main window shows
# is compared pixel by pixel with the solver's picture of the same state (MAP --lines
# --stop-after K --png FILE; the solver also prints "expansions E"), outside the cursor box; closing the inspector keeps the state; an edit brings the end back.
#
# Usage: replay_e2e.sh PROGRAM SOLVER WORKDIR
# Exits 77 (skipped) when the display tools are missing.
set -uo pipefail
program=$1
solver=$2  # draws the expected pictures
work=$3

for tool in Xvfb openbox xlogo xdotool xprop xwininfo import convert compare; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
rm -rf "$work" && mkdir -p "$work"
export QT_SCALE_FACTOR=2
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok   $*"; }

# --- the display ----------------------------------------------------------------------------
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; kill "$xvfb_pid"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
openbox_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
openbox >"$work/openbox.log" 2>&1 &
openbox_pid=$!
# A window mapped while openbox is still starting may never be managed.
xlogo -geometry 50x50 >/dev/null 2>&1 &
probe_pid=$!
for _ in $(seq 200); do
  probe=$(xdotool search --name '^xlogo$' 2>/dev/null | head -1)
  [ -n "$probe" ] && xprop -id "$probe" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = && break
  sleep 0.05
done
kill "$probe_pid"
wait "$probe_pid" 2>/dev/null

# --- the program ----------------------------------------------------------------------------
"$program" >"$work/program.out" 2>"$work/program.err" &
app_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quillfen$' | head -1)
[ -n "$window" ] || { fail "no window appeared"; cat "$work/program.err"; exit 1; }
for _ in $(seq 100); do
  xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = && break
  sleep 0.05
done
sleep 0.5
xdotool windowactivate --sync "$window" 2>/dev/null
info=$(xwininfo -id "$window")
wx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
wy=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")

point() { xdotool mousemove --sync $((wx + $1)) $((wy + $2)); }
click() { point "$1" "$2"; xdotool click 1; sleep 0.3; }
# Keys are read as held state once per frame, so a press lasts a few frames; the replay's
# keys step once per press however long it is held.
hold_key() { xdotool keydown "$1"; sleep 0.3; xdotool keyup "$1"; sleep 0.3; }
park_x=1000
park_y=700

screenshot() {
  sleep 0.4
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "801x768+$wx+$wy" +repage "$work/$1.png"
}
# compare_scene NAME MAPFILE [SOLVER FLAGS...]: the scene shown against the solver's.
compare_scene() {
  local name=$1 map=$2 size=32
  shift 2
  screenshot "$name"
  if ! env -u QT_SCALE_FACTOR "$solver" "$map" --png "$work/$name.expected.png" "$@" >"$work/$name.solver.out" 2>&1; then
    fail "$name: no picture of $map"; cat "$work/$name.solver.out"; return
  fi
  local cx=$(((park_x / size) * size)) cy=$(((park_y / size) * size))
  local box="rectangle $cx,$cy $((cx + size - 1)),$((cy + size - 1))"
  for picture in "$name" "$name.expected"; do
    convert "$work/$picture.png" -fill magenta -draw "$box" "$work/$picture.masked.png"
  done
  local differing
  differing=$(compare -metric AE "$work/$name.masked.png" "$work/$name.expected.masked.png" \
    "$work/$name.diff.png" 2>&1)
  if [ "$differing" = 0 ]; then ok "$name: scene equals the picture of that state"; else fail "$name: $differing pixels differ"; fi
}
write_map() {  # FILE WALL_X WALL_Y...: the default state at cell size 32 with walls
  local file=$1
  shift
  echo "fieldsize 32 heuristic 1 directions 1 start 2 12 target 22 12" >"$file"
  local y x line
  for ((y = 0; y <= 24; y++)); do
    line=
    for ((x = 0; x <= 25; x++)); do line+=.; done
    local walls=("$@") i
    for ((i = 0; i + 1 < ${#walls[@]}; i += 2)); do
      [ "${walls[i + 1]}" = "$y" ] && line="${line:0:${walls[i]}}#${line:$((${walls[i]} + 1))}"
    done
    echo "$line" >>"$file"
  done
}

write_map "$work/default.map"
last=$(env -u QT_SCALE_FACTOR "$solver" "$work/default.map" | sed -n 's/^expansions //p')
[[ "$last" =~ ^[0-9]+$ ]] || { fail "the solver printed no expansions line"; exit 1; }
echo "the default search has $last states after state 0"

# --- stepping back in the main window -------------------------------------------------------
click 910 120  # "Find Path!"
point $park_x $park_y
compare_scene end "$work/default.map" --lines
hold_key comma
hold_key comma
hold_key comma
compare_scene back3 "$work/default.map" --lines --stop-after $((last - 3))
hold_key period
compare_scene forward1 "$work/default.map" --lines --stop-after $((last - 2))
[ "$(cat "$work/program.out")" = "" ] || fail "the program wrote on stdout"

# --- the inspector --------------------------------------------------------------------------
hold_key i
inspector=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quillfen Inspector$' | head -1)
if [ -z "$inspector" ]; then
  fail "I opened no inspector"
else
  ok "I opens the inspector"
  # Beside the scene, over the panel, so the scene stays in view.
  xdotool windowmove --sync "$inspector" $((wx + 810)) "$wy" 2>/dev/null
  xdotool windowactivate --sync "$inspector" 2>/dev/null
  sleep 0.3
  xdotool key Home
  compare_scene first "$work/default.map" --lines --stop-after 0
  xdotool key Right Right
  compare_scene state2 "$work/default.map" --lines --stop-after 2
  xdotool key End
  compare_scene inspector_end "$work/default.map" --lines
  xdotool key Left
  import -window root "$work/screen.png"
  iinfo=$(xwininfo -id "$inspector")
  ix=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$iinfo")
  iy=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$iinfo")
  iw=$(sed -n 's/.*Width: *//p' <<<"$iinfo")
  ih=$(sed -n 's/.*Height: *//p' <<<"$iinfo")
  convert "$work/screen.png" -crop "${iw}x$ih+$ix+$iy" +repage "$work/inspector.png"
  # Closing the inspector leaves the main window's replayed state as it is.
  xdotool windowclose "$inspector" 2>/dev/null || xdotool key --window "$inspector" alt+F4
  sleep 0.3
  xdotool search --onlyvisible --name '^Quillfen Inspector$' >/dev/null && fail "the inspector did not close"
  xdotool windowactivate --sync "$window" 2>/dev/null
  point $park_x $park_y
  compare_scene after_close "$work/default.map" --lines --stop-after $((last - 1))
fi

# --- an edit returns to the end --------------------------------------------------------------
point $((12 * 32 + 16)) $((12 * 32 + 16))  # a cell on the path; Autopath is ticked
hold_key w
point $park_x $park_y
write_map "$work/wall.map" 12 12
compare_scene edit_returns "$work/wall.map" --lines

hold_key comma
wall_last=$(env -u QT_SCALE_FACTOR "$solver" "$work/wall.map" | sed -n 's/^expansions //p')
compare_scene wall_back1 "$work/wall.map" --lines --stop-after $((wall_last - 1))

xdotool keydown Escape
sleep 0.2
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
xdotool keyup Escape
if kill -0 "$app_pid" 2>/dev/null; then
  fail "Escape did not end the program"
else
  wait "$app_pid"
  status=$?
  app_pid=
  [ "$status" = 0 ] && ok "Escape ends the program with status 0" || fail "exit status $status"
fi
[ -s "$work/program.err" ] && { echo "stderr of the program:"; cat "$work/program.err"; }

exit $((failures > 0))
