#!/usr/bin/env bash
# Undo and redo, the dragged ends and the click that activates the window, in the real window
# driven as a person would: xdotool presses the chords (ctrl+z, ctrl+shift+z, ctrl+y) and the
# keys, drags with the buttons, clicks the panel and answers the file dialog. Every scene
# shown is compared with the solver's picture of the map expected, outside the cursor box;
# Autopath is ticked, so each picture also shows that the search followed the undo.
#
# Usage: undo_e2e.sh PROGRAM SOLVER WORKDIR
# Exits 77 (skipped) when the display tools are missing.
set -uo pipefail
program=$1
solver=$2
work=$3
source "$(dirname "$0")/x_session.sh"
open_session 1280x1024x24 import convert compare

# chord KEYS: one press of a key combination, as xdotool types it, while the pointer rests.
chord() {
  xdotool key "$1"
  sleep 0.3
}
# hold_key_over_cells KEY X Y ...: the key held while the pointer goes from cell to cell at
# size 32.
hold_key_over_cells() {
  local key=$1
  shift
  point_cell "$1" "$2" 32
  xdotool keydown "$key"
  sleep 0.1
  shift 2
  while [ $# -ge 2 ]; do
    point_cell "$1" "$2" 32
    sleep 0.1
    shift 2
  done
  xdotool keyup "$key"
  sleep 0.2
}

start_program
park
write_map "$work/empty.map" 32 1 1 2 12 22 12

# --- a stroke, held keys and the dragged ends, one step each --------------------------------
drag 1 32 12 8 12 9 12 10 12 11 12 12 12 13 12 14 12 15 12 16
park
line=()
for y in 8 9 10 11 12 13 14 15 16; do line+=(12 "$y"); done
write_map "$work/line.map" 32 1 1 2 12 22 12 "${line[@]}"
compare_scene line 32 "$work/line.map" --lines
chord ctrl+z
compare_scene line_undone 32 "$work/empty.map" --lines
chord ctrl+shift+z
compare_scene line_redone 32 "$work/line.map" --lines

hold_key_over_cells w 5 5 6 5 7 5
park
write_map "$work/held.map" 32 1 1 2 12 22 12 "${line[@]}" 5 5 6 5 7 5
compare_scene held_w 32 "$work/held.map" --lines

# The start dragged across the line: it passes (12, 12), which keeps its wall.
drag 1 32 2 12 6 12 10 12 11 12 12 12 13 12 14 12
park
write_map "$work/start.map" 32 1 1 14 12 22 12 "${line[@]}" 5 5 6 5 7 5
compare_scene start_across_the_line 32 "$work/start.map" --lines

# The target let go on a wall of the line takes that cell alone.
drag 1 32 22 12 20 13 16 14 13 14 12 14
park
onto=()
for y in 8 9 10 11 12 13 15 16; do onto+=(12 "$y"); done
write_map "$work/target.map" 32 1 1 14 12 12 14 "${onto[@]}" 5 5 6 5 7 5
compare_scene target_onto_a_wall 32 "$work/target.map" --lines

# Taken back one at a time, newest first, and done again.
chord ctrl+z
compare_scene target_undone 32 "$work/start.map" --lines
chord ctrl+z
compare_scene start_undone 32 "$work/held.map" --lines
chord ctrl+z
compare_scene held_w_undone 32 "$work/line.map" --lines
chord ctrl+y
chord ctrl+y
chord ctrl+y
compare_scene all_redone 32 "$work/target.map" --lines
chord ctrl+y
compare_scene nothing_more_to_redo 32 "$work/target.map" --lines

# --- Reset Map, Fill Map and Open Map, one step each ----------------------------------------
click 860 400  # "Reset Map"
park
compare_scene reset 32 "$work/empty.map" --lines
chord ctrl+z
compare_scene reset_undone 32 "$work/target.map" --lines
click 960 400  # "Fill Map": random walls, gone again with the undo
park
chord ctrl+z
compare_scene fill_undone 32 "$work/target.map" --lines

# The opened map's cell size, heuristic and pattern go back with it.
mkdir -p "$work/maps"
write_map "$work/maps/other.map" 16 3 0 4 4 40 30 20 10 20 11 20 12 20 13 20 14 21 14 22 14
click 860 685  # "Open Map…"
answer_file_dialog "Open Map" "$work/maps/other.map"
park
compare_scene opened 16 "$work/maps/other.map" --lines
chord ctrl+z
compare_scene open_undone 32 "$work/target.map" --lines
chord ctrl+y
compare_scene open_redone 16 "$work/maps/other.map" --lines

# --- the chords belong to the main window ---------------------------------------------------
click 960 720  # "Inspector…"
inspector=$(wait_for_window 'Quillfen Inspector')
if [ -n "$inspector" ]; then
  activate_window "$inspector"
  sleep 0.3
  chord ctrl+z
  close_inspector
else
  fail "Inspector… opened no window"
fi
click 860 685  # "Open Map…", answered with the chord and then Escape
if dialog=$(wait_for_window 'Open Map') && [ -n "$dialog" ]; then
  activate_window "$dialog"
  sleep 0.3
  chord ctrl+z
  xdotool key Escape
  sleep 0.5
else
  fail "no 'Open Map' dialog appeared"
fi
activate_window "$window"
park
compare_scene chords_elsewhere_undo_nothing 16 "$work/maps/other.map" --lines

# --- the click that brings the window forward -----------------------------------------------
open_other_window 200x200+0+0
activate_window "$other"
sleep 0.3
point_cell 30 20 16
xdotool click 1
sleep 0.5
active=$(xdotool getactivewindow 2>/dev/null)
[ "$active" = "$window" ] && ok "a click on the grid brings the window forward" ||
  fail "the click did not bring the window forward"
park
compare_scene activating_click_edits_nothing 16 "$work/maps/other.map" --lines
click $((30 * 16 + 8)) $((20 * 16 + 8))
park
write_map "$work/clicked.map" 16 3 0 4 4 40 30 20 10 20 11 20 12 20 13 20 14 21 14 22 14 30 20
compare_scene next_click_edits 16 "$work/clicked.map" --lines
close_other_window

expect_escape_ends "at the end"
show_program_stderr
exit $((failures > 0))
