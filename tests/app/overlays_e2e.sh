#!/usr/bin/env bash
# The inspector's overlays in the real window, driven as a person would: Xvfb with openbox,
# xdotool for the keys, screenshots of the screen. The switches are toggled with their
# mnemonics (Alt+T ties, Alt+O overestimates, Alt+N the region of a search without a path);
# after each, the main window's scene is compared pixel by pixel with the solver's picture of
# the same state drawn with the same overlay options. Closing the inspector takes them away.
#
# Usage: overlays_e2e.sh PROGRAM SOLVER WORKDIR
# Exits 77 (skipped) when the display tools are missing.
set -uo pipefail
program=$1
solver=$2  # draws the expected pictures
work=$3

source "$(dirname "$0")/x_session.sh"
open_session 1920x1080x24 import convert compare

# A target walled in on all sides, far from the start: no way leads to it.
ring=()
for x in 17 18 19 20 21; do ring+=("$x" 9 "$x" 13); done
for y in 10 11 12; do ring+=(17 "$y" 21 "$y"); done
write_map "$work/closed.map" 32 1 0 3 11 19 11 "${ring[@]}"
start_program "$work/closed.map"

toggle() { xdotool key --window "$inspector" "alt+$1"; sleep 0.3; }

click 910 120  # "Find Path!"
park
compare_scene searched 32 "$work/closed.map"

open_inspector
[ -n "$inspector" ] || { fail "I opened no inspector"; exit 1; }
# Beside the panel, so the scene stays in view.
xdotool windowmove --sync "$inspector" $((wx + 1130)) 0 2>/dev/null
activate_window "$inspector"
sleep 0.3
xdotool key Home Right Right
compare_scene state2 32 "$work/closed.map" --stop-after 2

toggle t
compare_scene ties 32 "$work/closed.map" --stop-after 2 --ties
toggle n
compare_scene ties_region 32 "$work/closed.map" --stop-after 2 --ties --reached
toggle o
compare_scene all 32 "$work/closed.map" --stop-after 2 --ties --reached --overestimates
toggle t
toggle o
xdotool key End
compare_scene region_at_end 32 "$work/closed.map" --reached
toggle n
compare_scene none_again 32 "$work/closed.map"

# Switched on and then closed: the scene is the program's own again.
toggle n
compare_scene region_again 32 "$work/closed.map" --reached
close_inspector
activate_window "$window"
park
compare_scene closed 32 "$work/closed.map"

expect_no_stdout
show_program_stderr
exit $((failures > 0))
