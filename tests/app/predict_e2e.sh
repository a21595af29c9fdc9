#!/usr/bin/env bash
# The predict mode in the real window, driven as a person would: Xvfb with openbox, xdotool
# for the keys and the pointer, screenshots of the screen. Alt+P in the inspector ticks
# Predict; the scene then shows the replayed state without the orange mark of the next
# choice, and each click in the scene is a guess that edits nothing and shows the step: the
# scene is compared pixel by pixel with the solver's picture of that state (the next choice's
# cell left out), the next cell with the solver's own worksheet. Unticked, the orange mark is
# back and the scene is the solver's again, mark and all.
#
# Usage: predict_e2e.sh PROGRAM SOLVER WORKDIR
# Exits 77 (skipped) when the display tools are missing.
set -uo pipefail
program=$1
solver=$2
work=$3

source "$(dirname "$0")/x_session.sh"
open_session 1920x1080x24 import convert compare
start_program

size=32
write_map "$work/default.map" $size 1 1 2 12 22 12
env -u QT_SCALE_FACTOR "$solver" "$work/default.map" --worksheet "$work/steps.csv" >/dev/null ||
  { fail "the solver wrote no worksheet"; exit 1; }
# The cell chosen next at state K is the one expanded at state K + 1.
next_of() { awk -F, -v k=$(($1 + 1)) '$1 == k && $2 == "expanded" { print $5, $6 }' "$work/steps.csv"; }
# An open record of state K that the search does not choose next.
other_open_of() {
  local next
  next=$(next_of "$1")
  awk -F, -v k="$1" -v next_cell="$next" '$1 == k && $2 == "open" && $5 " " $6 != next_cell { print $5, $6; exit }' \
    "$work/steps.csv"
}
# orange_in PICTURE X Y: the pixels of the next choice's orange in the cell at X, Y.
orange_in() {
  convert "$1" -crop "${size}x$size+$2+$3" +repage -fill black +opaque 'rgb(255,165,0)' \
    -fill white -opaque 'rgb(255,165,0)' -format '%[fx:int(mean*w*h+0.5)]' info:
}
# scene_is NAME K [MASKED CELL]: the scene against the solver's picture of state K; the cell
# given is painted over in both, and must show no orange in the screenshot.
scene_is() {
  local name=$1 k=$2 cx=${3:-} cy=${4:-}
  park
  screenshot "$name"
  env -u QT_SCALE_FACTOR "$solver" "$work/default.map" --lines --stop-after "$k" \
    --png "$work/$name.expected.png" >/dev/null 2>&1 || { fail "$name: no picture"; return; }
  local shot=$work/$name.png expected=$work/$name.expected.png
  if [ -n "$cx" ]; then
    local x=$((cx * size)) y=$((cy * size))
    [ "$(orange_in "$expected" $x $y)" -gt 0 ] || fail "$name: the solver marks no next choice at ($cx, $cy)"
    local orange
    orange=$(orange_in "$shot" $x $y)
    [ "$orange" = 0 ] && ok "$name: no orange mark on the next choice ($cx, $cy)" ||
      fail "$name: $orange orange pixels on the next choice ($cx, $cy)"
    local box="rectangle $x,$y $((x + size - 1)),$((y + size - 1))"
    convert "$shot" -fill magenta -draw "$box" "$shot.cell.png" && shot=$shot.cell.png
    convert "$expected" -fill magenta -draw "$box" "$expected.cell.png" && expected=$expected.cell.png
  fi
  local differing
  differing=$(same_pictures "$shot" "$expected" $size)
  [ "$differing" = 0 ] && ok "$name: scene equals the solver's state $k" ||
    fail "$name: $differing pixels differ from the solver's state $k"
}
guess_in_scene() {
  # The click that brings the main window forward is not one the program sees.
  activate_window "$window"
  sleep 0.4
  point_cell "$1" "$2" $size
  xdotool click 1
  sleep 0.4
}

click 910 120  # "Find Path!"
park
open_inspector
[ -n "$inspector" ] || { fail "I opened no inspector"; exit 1; }
xdotool windowmove --sync "$inspector" $((wx + 810)) "$wy" 2>/dev/null
activate_window "$inspector"
sleep 0.3
xdotool key alt+p
sleep 0.4
read -r n0x n0y <<<"$(next_of 0)"
scene_is predict_first 0 "$n0x" "$n0y"

read -r wrong_x wrong_y <<<"$(other_open_of 0)"
guess_in_scene "$wrong_x" "$wrong_y"
read -r n1x n1y <<<"$(next_of 1)"
scene_is wrong_guess 1 "$n1x" "$n1y"  # the step is shown, and no wall was drawn

guess_in_scene "$n1x" "$n1y"
read -r n2x n2y <<<"$(next_of 2)"
scene_is right_guess 2 "$n2x" "$n2y"

# The inspector's look for the eye: answer, score, step.
save_window_picture "$inspector" inspector

activate_window "$inspector"
sleep 0.3
xdotool key alt+p
sleep 0.4
scene_is predict_off 2  # the orange mark is back: the solver's picture as it is

expect_no_stdout
expect_escape_ends "after the guesses"
exit $((failures > 0))
