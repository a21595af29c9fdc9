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

source "$(dirname "$0")/x_session.sh"
export QT_SCALE_FACTOR=2
open_session 1920x1080x24 import convert compare
start_program
park_y=700

write_map "$work/default.map" 32 1 1 2 12 22 12
last=$(last_state_of "$work/default.map") || { fail "the solver printed no expansions line"; exit 1; }
echo "the default search has $last states after state 0"

# --- stepping back in the main window -------------------------------------------------------
click 910 120  # "Find Path!"
point $park_x $park_y
compare_scene end 32 "$work/default.map" --lines
# The replay's keys step once per press however long it is held.
hold_key comma
hold_key comma
hold_key comma
compare_scene back3 32 "$work/default.map" --lines --stop-after $((last - 3))
hold_key period
compare_scene forward1 32 "$work/default.map" --lines --stop-after $((last - 2))
expect_no_stdout

# --- the inspector --------------------------------------------------------------------------
open_inspector
if [ -z "$inspector" ]; then
  fail "I opened no inspector"
else
  ok "I opens the inspector"
  # Beside the scene, over the panel, so the scene stays in view.
  xdotool windowmove --sync "$inspector" $((wx + 810)) "$wy" 2>/dev/null
  activate_window "$inspector"
  sleep 0.3
  xdotool key Home
  compare_scene first 32 "$work/default.map" --lines --stop-after 0
  xdotool key Right Right
  compare_scene state2 32 "$work/default.map" --lines --stop-after 2
  xdotool key End
  compare_scene inspector_end 32 "$work/default.map" --lines
  xdotool key Left
  save_window_picture "$inspector" inspector
  # Closing the inspector leaves the main window's replayed state as it is.
  close_inspector
  xdotool search --onlyvisible --name '^Quillfen Inspector$' >/dev/null && fail "the inspector did not close"
  activate_window "$window"
  point $park_x $park_y
  compare_scene after_close 32 "$work/default.map" --lines --stop-after $((last - 1))
fi

# --- an edit returns to the end --------------------------------------------------------------
point $((12 * 32 + 16)) $((12 * 32 + 16))  # a cell on the path; Autopath is ticked
hold_key w
point $park_x $park_y
write_map "$work/wall.map" 32 1 1 2 12 22 12 12 12
compare_scene edit_returns 32 "$work/wall.map" --lines

hold_key comma
wall_last=$(last_state_of "$work/wall.map")
compare_scene wall_back1 32 "$work/wall.map" --lines --stop-after $((wall_last - 1))

expect_escape_ends "after the edit"
show_program_stderr

exit $((failures > 0))
