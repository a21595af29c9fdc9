#!/usr/bin/env bash
# What the save buttons write, chosen in the real dialogs as a person would (xdotool types the
# name, steps through the file types, clicks the buttons) under Xvfb with openbox:
# - Save Picture… while the replay stands at an earlier state saves that state, pixel for
#   pixel the solver's picture of it (MAP --lines --stop-after K --png);
# - Save Map… with the second file type, "Octile maps", writes the map in the octile format,
#   which the solver reads back as the same walls.
#
# Usage: save_choices_e2e.sh PROGRAM SOLVER WORKDIR
# Exits 77 (skipped) when the display tools are missing.
set -uo pipefail
program=$1
solver=$2
work=$3
source "$(dirname "$0")/x_session.sh"
open_session 1280x1024x24 import convert compare
mkdir -p "$work/saved"

save_map_x=960
save_map_y=685
save_picture_x=860
save_picture_y=720

# Walls across the middle, so the search has a few dozen states and the octile map walls.
write_map "$work/walls.map" 32 1 1 2 12 22 12 10 10 10 11 10 12 10 13 10 14 11 14 12 14
last=$(last_state_of "$work/walls.map") || { fail "the solver printed no expansions line"; exit 1; }
start_program "$work/walls.map"

# --- a picture of a replayed state --------------------------------------------------------
park
hold_key comma
hold_key comma
hold_key comma
click $save_picture_x $save_picture_y
answer_file_dialog "Save Picture" "$work/saved/state.png"
if wait_for_file "$work/saved/state.png"; then
  "$solver" "$work/walls.map" --lines --stop-after $((last - 3)) --png "$work/expected.png" >/dev/null
  differing=$(compare -metric AE "$work/saved/state.png" "$work/expected.png" null: 2>&1)
  [ "$differing" = 0 ] && ok "the saved picture is the solver's picture of state $((last - 3))" ||
    fail "the saved picture differs from state $((last - 3)) in $differing pixels"
else
  fail "Save Picture wrote no file"
fi
# --- the octile file type -----------------------------------------------------------------
click $save_map_x $save_map_y
if type_into_dialog "Save Map" "$work/saved/octile.map"; then
  # From the name to the file types, one down from "Maps" to "Octile maps", and save.
  xdotool key Tab
  sleep 0.3
  xdotool key Down
  sleep 0.3
  xdotool key Return
  if wait_for_file "$work/saved/octile.map"; then
    [ "$(head -1 "$work/saved/octile.map")" = "type octile" ] &&
      ok "the file type Octile maps writes an octile map" ||
      fail "the map saved as an octile map starts with '$(head -1 "$work/saved/octile.map")'"
    # The same walls: the solver searches both maps alike from the same start to the same target.
    own=$("$solver" "$work/walls.map" --summary | grep -v '^stopped')
    octile=$("$solver" "$work/saved/octile.map" --fieldsize 32 --heuristic 1 --directions 1 \
      --start 2 12 --target 22 12 --summary | grep -v '^stopped')
    [ "$own" = "$octile" ] && ok "the octile map holds the same walls" ||
      fail "the octile map searches otherwise: $octile against $own"
  else
    fail "Save Map with the octile type wrote no file"
    xdotool key Escape
  fi
fi

[ "$failures" -eq 0 ]
