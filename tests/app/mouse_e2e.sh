#!/usr/bin/env bash
# The mouse, the map buttons and the mended keys in the real window, driven as a person would
# (xdotool moves the pointer, presses buttons and keys, types into the file dialogs). Every
# scene shown is compared with the solver's picture of the same map, outside the cursor box.
#
# Usage: mouse_e2e.sh PROGRAM SOLVER WORKDIR
# Exits 77 (skipped) when the display tools are missing.
set -uo pipefail
program=$1
solver=$2
work=$3
source "$(dirname "$0")/x_session.sh"
open_session 1280x1024x24 import convert compare

# --- run 1: editing with the mouse, saving the map and the picture ---------------------------
start_program
park
# A vertical wall line across the path, drawn with the left button and no tool selected.
drag 1 32 12 8 12 9 12 10 12 11 12 12 12 13 12 14 12 15 12 16
park
walls=()
for y in 8 9 10 11 12 13 14 15 16; do walls+=(12 "$y"); done
write_map "$work/line.map" 32 1 1 2 12 22 12 "${walls[@]}"
compare_scene wall_line 32 "$work/line.map" --lines

# The start dragged from (2, 12) to (5, 18): it moves, the cells it passes stay free.
drag 1 32 2 12 3 13 4 14 4 15 5 16 5 17 5 18
park
write_map "$work/start.map" 32 1 1 5 18 22 12 "${walls[@]}"
compare_scene start_dragged 32 "$work/start.map" --lines

# The right button frees what it passes: a gap in the line.
drag 3 32 12 11 12 12
park
gapped=()
for y in 8 9 10 13 14 15 16; do gapped+=(12 "$y"); done
write_map "$work/gap.map" 32 1 1 5 18 22 12 "${gapped[@]}"
compare_scene right_button 32 "$work/gap.map" --lines

# A click on the panel's "Wall" button selects the tool and edits nothing on the grid.
click 860 70
park
compare_scene panel_click 32 "$work/gap.map" --lines

click 960 685  # "Save Map…"
answer_file_dialog "Save Map" "$work/saved.map"
if wait_for_file "$work/saved.map"; then
  cmp -s <("$solver" "$work/saved.map") <("$solver" "$work/gap.map") &&
    ok "the saved map gives the solver the search shown" ||
    fail "the saved map's search differs from the one shown"
  park
  compare_scene saved_map 32 "$work/saved.map" --lines
else
  fail "Save Map wrote no file"
fi

click 860 720  # "Save Picture…"
answer_file_dialog "Save Picture" "$work/picture.png"
if wait_for_file "$work/picture.png"; then
  "$solver" "$work/gap.map" --png "$work/gap.expected.png" --lines >/dev/null 2>&1
  differing=$(same_pictures "$work/picture.png" "$work/gap.expected.png")
  [ "$differing" = 0 ] && ok "the saved picture equals the solver's" ||
    fail "the saved picture differs from the solver's in $differing pixels"
else
  fail "Save Picture wrote no file"
fi

# Open Map…: another cell size, heuristic and pattern; Autopath searches once.
mkdir -p "$work/maps" "$work/bad"
write_map "$work/maps/other.map" 16 3 0 4 4 40 30 20 10 20 11 20 12 20 13 20 14 21 14 22 14
click 860 685  # "Open Map…"
answer_file_dialog "Open Map" "$work/maps/other.map"
park
compare_scene opened 16 "$work/maps/other.map" --lines

# A malformed file: a dialog names it, and the map shown stays as it was.
printf 'fieldsize 16 heuristic 9 directions 0 start 1 1 target 2 2\n' >"$work/bad/bad.map"
click 860 685
answer_file_dialog "Open Map" "$work/bad/bad.map"
problem=$(wait_for_window 'Quillfen: problem')
if [ -n "$problem" ]; then
  ok "a malformed map shows a problem dialog"
  import -window root "$work/problem.png"
  activate_window "$problem"
  xdotool key Return
  sleep 0.5
else
  fail "a malformed map shows no dialog"
fi
park
compare_scene bad_file_keeps_the_map 16 "$work/maps/other.map" --lines

# Escape cancels a file dialog and only that: the program's own Escape is not pressed.
click 860 685
if [ -n "$(wait_for_window 'Open Map')" ]; then
  xdotool key Escape
  sleep 0.8
  kill -0 "$app_pid" 2>/dev/null && ok "Escape in a dialog leaves the program running" ||
    fail "Escape in a dialog ended the program"
else
  fail "no 'Open Map' dialog to cancel"
fi

expect_escape_ends "run 1"

# --- run 2: a map named on the command line, and the keys that are not lost ------------------
start_program "$work/maps/other.map"
park
compare_scene command_line_map 16 "$work/maps/other.map" --lines

# A tap too short to span a frame boundary is still seen: W walls the cell.
point_cell 30 20 16
xdotool key --delay 0 w
# The pointer stays until the next frame has taken the tap.
sleep 0.3
park
write_map "$work/tapped.map" 16 3 0 4 4 40 30 20 10 20 11 20 12 20 13 20 14 21 14 22 14 30 20
compare_scene key_tap 16 "$work/tapped.map" --lines

# A key already held when the window becomes active: pressed while another window was
# active, it acts once the program's window is active again.
open_other_window 200x200+0+0
activate_window "$other"
point_cell 31 20 16
xdotool keydown w
sleep 0.3
activate_window "$window"
sleep 0.4
xdotool keyup w
close_other_window
activate_window "$window"
park
write_map "$work/held.map" 16 3 0 4 4 40 30 20 10 20 11 20 12 20 13 20 14 21 14 22 14 30 20 31 20
compare_scene key_held_at_activation 16 "$work/held.map" --lines

# SIGTERM while a file dialog waits for an answer: the dialog goes and the program ends as
# after a close request.
click 860 685
if [ -n "$(wait_for_window 'Open Map')" ]; then
  kill -TERM "$app_pid"
  wait_for_exit
  [ "$exit_status" = 0 ] && ok "SIGTERM during a file dialog ends the program with status 0" ||
    fail "SIGTERM during a file dialog: exit status $exit_status"
else
  fail "no 'Open Map' dialog for the SIGTERM test"
fi
show_program_stderr

# dismiss_dialog TITLE: the dialog appeared, and Return closes it.
dismiss_dialog() {
  local dialog
  dialog=$(wait_for_window "$1")
  [ -n "$dialog" ] || { fail "no '$1' dialog appeared"; return 1; }
  activate_window "$dialog"
  xdotool key Return
  # A dialog at start-up comes before the first frame, which centres the window afresh.
  sleep 1
  measure_window
  ok "the '$1' dialog appeared"
}

# --- run 3: an octile map larger than the grid, named on the command line --------------------
# Cut to 206 x 192 cells at cell size 4, with a note; window and solver agree on the file.
{
  printf 'type octile\nheight 200\nwidth 230\nmap\n'
  for ((y = 0; y < 200; y++)); do
    row=$(printf '%0230d' 0 | tr 0 .)
    [ $((y % 7)) = 3 ] && row="${row:0:30}@@@@@@@@@@@@@@@@@@@@${row:50}"
    printf '%s\n' "$row"
  done
} >"$work/maps/large.octile"
start_program "$work/maps/large.octile"
dismiss_dialog "Quillfen: note"
park
compare_scene octile_cut 4 "$work/maps/large.octile" --lines
kill -TERM "$app_pid"
wait_for_exit

# --- run 4: a malformed map on the command line ----------------------------------------------
start_program "$work/bad/bad.map"
dismiss_dialog "Quillfen: problem"
park
screenshot bad_start
[ "$(convert "$work/bad_start.png" -format '%[hex:u.p{80,400}]' info:)" = 00FF00 ] &&
  kill -0 "$app_pid" 2>/dev/null && ok "after a malformed map the program runs with its own map" ||
  fail "after a malformed map on the command line the program's own map is not shown"
kill -TERM "$app_pid"
wait_for_exit

# --- run 5: a map whose name is not UTF-8, named on the command line -------------------------
# The name is bytes, whatever the locale: the file is opened under the very name given.
odd=$(printf 'oth\xe9r')
cp "$work/maps/other.map" "$work/maps/$odd.map"
for locale in C.UTF-8 C; do
  LC_ALL=$locale start_program "$work/maps/$odd.map"
  park
  compare_scene "name_not_utf8_$locale" 16 "$work/maps/other.map" --lines
  kill -TERM "$app_pid"
  wait_for_exit
done
exit $((failures > 0))
