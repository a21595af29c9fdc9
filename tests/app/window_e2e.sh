#!/usr/bin/env bash
# Drives the real program in a real window as a person would: Xvfb with openbox, xdotool for
# the mouse and the keyboard, screenshots of the screen. Each scene shown is compared pixel by
# pixel with what the solver renders for the same state, outside the cursor box. Escape and
# the close button must each end the program with exit status 0.
#
# Usage: window_e2e.sh PROGRAM SOLVER WORKDIR
# Exits 77 (skipped) when the display tools are missing.
set -uo pipefail
program=$1
solver=$2
work=$3

source "$(dirname "$0")/x_session.sh"
prepare_session import convert compare
printf 'fieldsize 32 heuristic 1 directions 1 start 2 12 target 22 12\n' >"$work/probe.map"
for _ in $(seq 25); do printf '%026d\n' 0 | tr 0 . >>"$work/probe.map"; done
probe=$("$solver" "$work/probe.map" --png "$work/probe.png" 2>&1)
if [[ "$probe" == *"unknown option '--png'"* ]]; then
  echo "skipped: the solver cannot render pictures (--png) yet"
  exit 77
fi
# The program must refuse an inherited scale factor and show the scene 1:1.
export QT_SCALE_FACTOR=2
start_display 1280x1024x24
park_y=700

# start_unscaled: start_program, and its client area must be 1024 x 768.
start_unscaled() {
  start_program
  [ "$ww" = 1024 ] && [ "$wh" = 768 ] || fail "client area is ${ww}x$wh, not 1024x768"
}
pixel() { convert "$work/$1.png" -format "%[hex:u.p{$2,$3}]" info: 2>/dev/null; }

# --- run 1: the controls, the keys and Escape ------------------------------------------------
start_unscaled
point $park_x $park_y
screenshot initial
[ "$(pixel initial 80 400)" = 00FF00 ] || fail "initial: no start square at cell (2, 12)"
[ "$(pixel initial 720 400)" = FF0000 ] || fail "initial: no target square at cell (22, 12)"

click 910 120  # "Find Path!"
point $park_x $park_y
write_map "$work/default.map" 32 1 1 2 12 22 12
compare_scene find_path 32 "$work/default.map" --lines

point $((12 * 32 + 16)) $((12 * 32 + 16))  # a cell on the path; Autopath is ticked
hold_key w
point $park_x $park_y
write_map "$work/wall.map" 32 1 1 2 12 22 12 12 12
compare_scene wall_key 32 "$work/wall.map" --lines

click 910 195  # the heuristic combo box opens its list
xdotool key Down Down Return  # "Own Method"
sleep 0.3
point $park_x $park_y
write_map "$work/own.map" 32 3 1 2 12 22 12 12 12
compare_scene heuristic 32 "$work/own.map" --lines

click 917 457  # "Show Lines" off
click 917 477  # "Show Gird" on
click 817 477  # "Show Values" on
point $park_x $park_y
compare_scene check_boxes 32 "$work/own.map" --grid --values --no-lines

click 955 324  # the track bar's groove right of its handle: one step up, cell size 36
click 860 400  # "Reset Map": start and target placed anew, walls cleared, Autopath searches
point $park_x $park_y
write_map "$work/reset36.map" 36 3 1 2 10 19 10
compare_scene track_bar_reset 36 "$work/reset36.map" --grid --values --no-lines

point $((5 * 36 + 18)) $((5 * 36 + 18))
hold_key s  # the start moves to (5, 5); each frame while held searches
point $park_x $park_y
write_map "$work/start36.map" 36 3 1 5 5 19 10
compare_scene start_key 36 "$work/start36.map" --grid --values --no-lines
# Another window over the surface and gone again: the window system's repaint shows the
# last picture without the program drawing anything.
open_other_window "400x400+$((wx + 100))+$((wy + 100))"
screenshot covered
covered=$(compare -metric AE "$work/covered.png" "$work/start_key.png" null: 2>&1)
[ "$covered" != 0 ] || fail "the covering window did not show"
close_other_window
activate_window "$window"
compare_scene repainted 36 "$work/start36.map" --grid --values --no-lines

click 917 457  # "Show Lines" on again
click 960 400  # "Fill Map": random walls, so only the walls are checked
point $((20 * 36)) 790
screenshot filled
grey() {
  convert "$work/$1.png" -fill black +opaque "#606060" -fill white -opaque "#606060" \
    -format "%[fx:round(mean*w*h)]" info:
}
# About one cell in ten becomes a wall: far more grey than the grid alone.
if [ $(($(grey filled) - $(grey start_key))) -gt $((801 * 768 / 40)) ]; then
  ok "Fill Map: walls drawn"
else
  fail "Fill Map: no walls drawn"
fi
# The picture of the whole window for the documentation.
import -window root "$work/screen.png"
convert "$work/screen.png" -crop "1024x768+$wx+$wy" +repage "$work/window.png"

expect_escape_ends "run 1"
show_program_stderr

# --- run 2: the close button ----------------------------------------------------------------
start_unscaled
read -r left right top _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
# openbox puts the close button rightmost in the title bar.
xdotool mousemove --sync $((wx + 1024 + right - 11)) $((wy - top / 2)) click 1
wait_for_exit
[ "$exit_status" = 0 ] && ok "the close button ends the program with status 0" ||
  fail "close button: exit status $exit_status"
: "$left"

exit $((failures > 0))
