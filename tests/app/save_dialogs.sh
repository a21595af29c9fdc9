#!/usr/bin/env bash
# Saving through the window's dialogs, driven as a person would (xdotool types into the
# dialogs and answers their questions) under Xvfb with openbox:
# - a name typed without its suffix is the name with the suffix: the dialog asks whether to
#   replace that file, and the file written is the file confirmed;
# - a picture saved onto a named pipe is refused with a problem dialog, at once;
# - SIGTERM, SIGINT or SIGHUP while the dialog's "replace?" question is open ends the program
#   with status 0, the dialog with it.
#
# Usage: save_dialogs.sh PROGRAM WORKDIR
# Exits 77 (skipped) when the display tools are missing.
set -uo pipefail
program=$1
work=$2
source "$(dirname "$0")/x_session.sh"
open_session 1280x1024x24

save_map_x=960
save_map_y=685
save_picture_x=860
save_picture_y=720

# shown TITLE: the shown windows of that title, one id a line.
shown() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }
# question_over TITLE: the other shown window of the dialog's title, its question whether to
# replace the file; nothing when there is none.
question_over() { shown "$1" | grep -vx "$dialog" | head -1; }
# answer WINDOW KEY: y or n, the answer's shortcut.
answer() {
  activate_window "$1"
  sleep 0.2
  xdotool key "$2"
  sleep 0.8
}
# cancel_dialogs TITLE: answers No to a question and cancels the dialog, whatever is left.
cancel_dialogs() {
  local question
  question=$(question_over "$1")
  [ -n "$question" ] && answer "$question" n
  shown "$1" >/dev/null && { activate_window "$dialog"; xdotool key Escape; sleep 0.5; }
}
# press_button X Y: a click on a panel button, from the parked pointer (a pointer moved to
# where it already is never tells that it has arrived).
press_button() {
  park
  click "$1" "$2"
}
is_png() { [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]; }

mkdir -p "$work/maps" "$work/pictures" "$work/pipes"
printf 'precious\n' >"$work/maps/victim.map"
printf 'not a picture\n' >"$work/pictures/shot"
mkfifo "$work/pipes/pipe.png"

# --- run 1: the name written is the name confirmed -------------------------------------------
start_program
press_button $save_map_x $save_map_y
enter_into_dialog "Save Map" "$work/maps/victim"
question=$(question_over "Save Map")
if [ -n "$question" ]; then
  ok "Save Map as 'victim' asks whether to replace victim.map"
  answer "$question" y
  for _ in $(seq 40); do grep -q '^fieldsize' "$work/maps/victim.map" && break; sleep 0.05; done
  grep -q '^fieldsize' "$work/maps/victim.map" && ok "the answer Yes replaces victim.map" ||
    fail "after the answer Yes victim.map is not the map"
else
  fail "Save Map as 'victim' replaced victim.map without asking"
  cancel_dialogs "Save Map"
fi
[ -e "$work/maps/victim" ] && fail "Save Map as 'victim' wrote a file 'victim'"

# A name typed without a suffix whose suffix-less file exists: the file with the suffix is
# new, so nothing is asked, and the file without it is left alone.
press_button $save_picture_x $save_picture_y
enter_into_dialog "Save Picture" "$work/pictures/shot"
if [ -n "$(question_over "Save Picture")" ]; then
  fail "Save Picture as 'shot' asks about 'shot', which it does not write"
  cancel_dialogs "Save Picture"
else
  for _ in $(seq 40); do [ -s "$work/pictures/shot.png" ] && break; sleep 0.05; done
  is_png "$work/pictures/shot.png" && ok "Save Picture as 'shot' writes shot.png without asking" ||
    fail "Save Picture as 'shot' wrote no shot.png"
fi
[ "$(cat "$work/pictures/shot")" = "not a picture" ] || fail "the file 'shot' was changed"

# A named pipe: the person confirms, and a problem dialog says why nothing was written.
press_button $save_picture_x $save_picture_y
enter_into_dialog "Save Picture" "$work/pipes/pipe.png"
question=$(question_over "Save Picture")
[ -n "$question" ] && answer "$question" y
problem=$(timeout 5 xdotool search --sync --onlyvisible --name '^Quillfen: problem$' | head -1)
if [ -n "$problem" ]; then
  ok "a picture onto a named pipe is refused with a problem dialog"
  answer "$problem" Return
else
  fail "a picture onto a named pipe shows no problem dialog"
fi
[ -p "$work/pipes/pipe.png" ] || fail "the named pipe was replaced"

expect_escape_ends "after the saves"

# --- runs 2 to 4: a signal while the "replace?" question is open ----------------------------
for signal in TERM INT HUP; do
  printf 'precious\n' >"$work/maps/victim.map"
  start_program
  press_button $save_map_x $save_map_y
  enter_into_dialog "Save Map" "$work/maps/victim.map"
  if [ -z "$(question_over "Save Map")" ]; then
    fail "SIG$signal: no question whether to replace victim.map"
    kill -KILL "$app_pid"
    wait_for_exit
    continue
  fi
  kill "-$signal" "$app_pid"
  wait_for_exit
  if [ "$exit_status" = 0 ] && [ ! -s "$work/program.err" ]; then
    ok "SIG$signal with the question open ends the program with status 0"
  else
    fail "SIG$signal with the question open: exit status $exit_status"
    cat "$work/program.err"
  fi
  [ "$(cat "$work/maps/victim.map")" = precious ] || fail "SIG$signal: victim.map was changed"
done

exit $((failures > 0))
