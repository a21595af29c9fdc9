#!/usr/bin/env bash
# The inspector's place on three screens, in the real window under Xvfb and openbox, driven as
# a person would with xdotool: it opens beside the grid and leaves the whole scene in view
# (the scene on the screen equals the solver's picture), it lies on the screen, at its full
# size on 1920 x 1080; the main window's caption names the state shown before the end; a
# typed state is shown; I brings a minimised or hidden inspector back to the front; the place
# the user gives it is kept, also by a window made anew after a tool destroyed it; and over
# the scene, the inspector's own widgets leave the cell panel alone. Screenshots of each screen are left in WORKDIR.
#
# Usage: placement_e2e.sh PROGRAM SOLVER WORKDIR
# Exits 77 (skipped) when the display tools are missing.
set -uo pipefail
program=$1
solver=$2  # draws the expected pictures
work=$3

source "$(dirname "$0")/x_session.sh"
prepare_session import convert compare
park_y=700
em_dash=$'\xe2\x80\x94'

# The frame of a window: fx, fy, fw, fh (its client area and the frame's extents).
frame_of() {
  local extents left right top bottom
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
  IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
  read -r cx cy cw ch < <(client_geometry "$1")
  fx=$((cx - left)) fy=$((cy - top)) fw=$((cw + left + right)) fh=$((ch + top + bottom))
}
# A window Qt has hidden may be gone from the display altogether.
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# Whether the window is the topmost of the managed windows.
on_top() { xprop -root _NET_CLIENT_LIST_STACKING | tr ',' '\n' | tail -1 | grep -q "$(printf '0x%x' "$1")"; }
caption_is() {
  local caption
  for _ in $(seq 20); do
    caption=$(xdotool getwindowname "$window")
    [ "$caption" = "$2" ] && { ok "$1: the caption reads \"$caption\""; return; }
    sleep 0.1
  done
  fail "$1: the caption reads \"$caption\", not \"$2\""
}

# One screen: the place, the caption, a typed state; on the largest also the window's
# manners that do not depend on the screen.
try_screen() {
  local width=$1 height=$2
  echo "--- ${width}x$height"
  rm -f "$work/display"
  start_display "${width}x${height}x24"
  sleep 0.3  # the display's probe window gone, which a search for windows may trip over
  start_program
  click 910 120  # "Find Path!"
  open_inspector
  [ -n "$inspector" ] || { fail "${width}x$height: I opened no inspector"; stop_display; return; }
  sleep 0.5
  frame_of "$inspector"
  local visible_height=$((height - wy < 768 ? height - wy : 768))
  echo "main window's client at ($wx, $wy); inspector's frame ${fw}x$fh at ($fx, $fy)"
  if [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le "$width" ] && [ $((fy + fh)) -le "$height" ]; then
    ok "${width}x$height: the inspector lies on the screen"
  else
    fail "${width}x$height: the inspector's frame leaves the screen"
  fi
  if [ "$fx" -ge $((wx + 801)) ] || [ $((fx + fw)) -le "$wx" ] || [ "$fy" -ge $((wy + visible_height)) ] ||
    [ $((fy + fh)) -le "$wy" ]; then
    ok "${width}x$height: the inspector covers none of the scene"
  else
    fail "${width}x$height: the inspector covers the scene"
  fi
  import -window root "$work/screen-${width}x$height.png"
  if [ "$visible_height" = 768 ]; then
    point $park_x $park_y
    compare_scene "scene-${width}x$height" 32 "$work/default.map" --lines
  fi
  if [ "$width" = 1920 ]; then
    [ "$cw" = 660 ] && [ "$ch" = 1040 ] && ok "1920x1080: the inspector has its full size" ||
      fail "1920x1080: the inspector is ${cw}x$ch"
  fi

  activate_window "$inspector"
  sleep 0.2
  xdotool key Left
  caption_is "${width}x$height, a state before the end" "Quillfen $em_dash state $((last - 1)) of $last"
  xdotool key ctrl+g
  sleep 0.2
  xdotool type --delay 60 "3"
  xdotool key Return
  caption_is "${width}x$height, state 3 typed in" "Quillfen $em_dash state 3 of $last"
  if [ "$visible_height" = 768 ]; then
    point $park_x $park_y
    compare_scene "typed-${width}x$height" 32 "$work/default.map" --lines --stop-after 3
  fi
  activate_window "$inspector"
  xdotool key End
  caption_is "${width}x$height, at the end" "Quillfen"

  [ "$width" = 1920 ] && try_manners
  expect_escape_ends "${width}x$height"
  stop_display
}

try_manners() {
  # Minimised, then brought back by I.
  xdotool windowminimize --sync "$inspector" 2>/dev/null
  sleep 0.3
  viewable "$inspector" && fail "the inspector did not minimise"
  open_inspector
  viewable "$inspector" && ok "I brings a minimised inspector back" ||
    fail "I leaves the inspector minimised"
  # Behind the main window, then brought to the front by I.
  activate_window "$window"
  sleep 0.3
  on_top "$window" || fail "the main window did not come to the front"
  open_inspector
  sleep 0.3
  on_top "$inspector" && ok "I brings the inspector in front of the main window" ||
    fail "I leaves the inspector behind the main window"

  # Moved by the user over the scene, it stays there when closed and opened again.
  xdotool windowmove --sync "$inspector" $((wx + 200)) $((wy + 150)) 2>/dev/null
  sleep 0.3
  frame_of "$inspector"
  local moved_x=$cx moved_y=$cy
  activate_window "$inspector"
  xdotool key alt+F4
  sleep 0.4
  viewable "$inspector" && fail "Alt+F4 did not close the inspector"
  open_inspector
  sleep 0.4
  frame_of "$inspector"
  [ "$cx" = "$moved_x" ] && [ "$cy" = "$moved_y" ] &&
    ok "closed and opened again, the inspector keeps the place the user gave it" ||
    fail "the inspector moved from ($moved_x, $moved_y) to ($cx, $cy)"
  # Destroyed by a tool, it comes back as a new window in the same place.
  local destroyed=$inspector
  xdotool windowclose "$inspector" 2>/dev/null
  sleep 0.4
  open_inspector
  sleep 0.4
  frame_of "$inspector"
  [ "$inspector" != "$destroyed" ] && [ "$cx" = "$moved_x" ] && [ "$cy" = "$moved_y" ] &&
    ok "made anew after its window was destroyed, the inspector keeps its place" ||
    fail "made anew, the inspector stands at ($cx, $cy), not ($moved_x, $moved_y)"

  # Over the scene, the inspector's own widgets are not cells: moving over them leaves the
  # cell panel as the scene left it, while the scene's cells change it.
  shot_inspector() {
    sleep 0.5
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "${cw}x$ch+$cx+$cy" +repage "$work/$1.png"
  }
  point 40 40
  shot_inspector over_cell_a
  point 80 40
  shot_inspector over_cell_b
  [ "$(compare -metric AE "$work/over_cell_a.png" "$work/over_cell_b.png" null: 2>&1)" != 0 ] &&
    ok "the cell panel follows the pointer over the scene" ||
    fail "the cell panel does not follow the pointer over the scene"
  # Two points of the verdict's line, over different cells of the scene below.
  move_pointer $((cx + 300)) $((cy + 88))
  shot_inspector over_inspector_a
  move_pointer $((cx + 420)) $((cy + 88))
  shot_inspector over_inspector_b
  [ "$(compare -metric AE "$work/over_inspector_a.png" "$work/over_inspector_b.png" null: 2>&1)" = 0 ] &&
    ok "the cell panel ignores the pointer over the inspector" ||
    fail "the cell panel follows the pointer over the inspector's own widgets"
  [ "$(compare -metric AE "$work/over_cell_b.png" "$work/over_inspector_b.png" null: 2>&1)" = 0 ] ||
    fail "the inspector changed when the pointer came over it"
}

write_map "$work/default.map" 32 1 1 2 12 22 12
last=$(last_state_of "$work/default.map") || { fail "the solver printed no expansions line"; exit 1; }

try_screen 1920 1080
try_screen 1600 1000
try_screen 1366 768

exit $((failures > 0))
