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
require_tools Xvfb openbox xlogo xdotool xprop xwininfo import convert compare
rm -rf "$work" && mkdir -p "$work"
export QT_SCALE_FACTOR=2
start_display 1920x1080x24
start_program

# Keys are read as held state once per frame, so a press lasts a few frames; the replay's
# keys step once per press however long it is held.
hold_key() { xdotool keydown "$1"; sleep 0.3; xdotool keyup "$1"; sleep 0.3; }
park_y=700

write_map "$work/default.map" 32 1 1 2 12 22 12
last=$(env -u QT_SCALE_FACTOR "$solver" "$work/default.map" | sed -n 's/^expansions //p')
[[ "$last" =~ ^[0-9]+$ ]] || { fail "the solver printed no expansions line"; exit 1; }
echo "the default search has $last states after state 0"

# --- stepping back in the main window -------------------------------------------------------
click 910 120  # "Find Path!"
point $park_x $park_y
compare_scene end 32 "$work/default.map" --lines
hold_key comma
hold_key comma
hold_key comma
compare_scene back3 32 "$work/default.map" --lines --stop-after $((last - 3))
hold_key period
compare_scene forward1 32 "$work/default.map" --lines --stop-after $((last - 2))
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
  compare_scene first 32 "$work/default.map" --lines --stop-after 0
  xdotool key Right Right
  compare_scene state2 32 "$work/default.map" --lines --stop-after 2
  xdotool key End
  compare_scene inspector_end 32 "$work/default.map" --lines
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
  compare_scene after_close 32 "$work/default.map" --lines --stop-after $((last - 1))
fi

# --- an edit returns to the end --------------------------------------------------------------
point $((12 * 32 + 16)) $((12 * 32 + 16))  # a cell on the path; Autopath is ticked
hold_key w
point $park_x $park_y
write_map "$work/wall.map" 32 1 1 2 12 22 12 12 12
compare_scene edit_returns 32 "$work/wall.map" --lines

hold_key comma
wall_last=$(env -u QT_SCALE_FACTOR "$solver" "$work/wall.map" | sed -n 's/^expansions //p')
compare_scene wall_back1 32 "$work/wall.map" --lines --stop-after $((wall_last - 1))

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
