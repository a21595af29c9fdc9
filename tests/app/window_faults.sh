#!/usr/bin/env bash
# How the window program ends when it is ended from outside, and how it fits a small screen,
# under Xvfb with openbox on an 800 x 600 screen:
# - the window's frame is cut to the screen, and the scene keeps its size and place;
# - SIGTERM, SIGINT and SIGHUP end it as a close request does: status 0, nothing on stderr;
#   also while the start-up still waits for a slow display;
# - a signal it was started to ignore (SIGHUP under nohup, SIGINT in a background job) leaves
#   it running;
# - the window destroyed without a close request ends it the same way;
# - the inspector's window destroyed from outside comes back when asked for again;
# - the display lost while it runs ends it with status 1 and one line of its own.
#
# Usage: window_faults.sh PROGRAM WORKDIR
# Exits 77 (skipped) when the display tools are missing.
set -uo pipefail
program=$1
work=$2

source "$(dirname "$0")/x_session.sh"
open_session 800x600x24 import convert perl

# expect_clean_end WHAT: status 0 and an empty stderr.
expect_clean_end() {
  wait_for_exit
  if [ "$exit_status" != 0 ]; then
    fail "$1: exit status $exit_status"
  elif [ -s "$work/program.err" ]; then
    fail "$1: stderr is not empty:"; cat "$work/program.err"
  else
    ok "$1 ends the program with status 0"
  fi
}

# --- the frame on a small screen ------------------------------------------------------------
start_program
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
read -r x y width height < <(client_geometry "$window")
frame="$((width + left + right))x$((height + top + bottom))+$((x - left))+$((y - top))"
[ "$frame" = "800x600+0+0" ] && ok "the frame is cut to the 800x600 screen" ||
  fail "the frame is $frame, not 800x600+0+0"
import -window root "$work/small.png"
pixel() { convert "$work/small.png" -format "%[hex:u.p{$1,$2}]" info: 2>/dev/null; }
# The start square of cell (2, 12) at its place, 1:1: client pixels 64 to 95 in both axes.
[ "$(pixel $((x + 64)) $((y + 384)))" = 00FF00 ] && [ "$(pixel $((x + 95)) $((y + 415)))" = 00FF00 ] &&
  [ "$(pixel $((x + 63)) $((y + 400)))" = 000000 ] && ok "the scene keeps its size and place" ||
  fail "the start square is not at client (64..95, 384..415)"
kill -TERM "$app_pid"
expect_clean_end SIGTERM

for signal in INT HUP; do
  start_program
  kill "-$signal" "$app_pid"
  expect_clean_end "SIG$signal"
done

# --- a signal while the start-up waits for the display --------------------------------------
# The display answers only after 1.5 s, and SIGTERM comes meanwhile: the program ends once it
# runs, as after a close request, rather than being killed before its handler is there.
# The relay takes the first display number from 90 on that looks free and where it can listen:
# another display started meanwhile may have taken a number that looked free, and the relay's
# listening is what holds a number against the next one.
slow=90
for _ in $(seq 20); do
  while [ -e "/tmp/.X11-unix/X$slow" ] || [ -e "/tmp/.X$slow-lock" ] ||
    grep -q "@/tmp/.X11-unix/X$slow\$" /proc/net/unix; do slow=$((slow + 1)); done
  perl "$(dirname "$0")/slow_display.pl" "/tmp/.X11-unix/X$slow" "/tmp/.X11-unix/X${DISPLAY#:}" \
    1.5 >"$work/slow_display.out" 2>"$work/slow_display.err" &
  relay_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/slow_display.out" ] && break
    kill -0 "$relay_pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -s "$work/slow_display.out" ] && break
  wait "$relay_pid" 2>/dev/null
  slow=$((slow + 1))
done
[ -s "$work/slow_display.out" ] || { fail "the slow display did not start"; cat "$work/slow_display.err"; }
# The relay carries no file descriptors, so the program shares no memory with the display.
DISPLAY=":$slow" QT_XCB_NO_MITSHM=1 launch_program
sleep 0.5
kill -TERM "$app_pid"
expect_clean_end "SIGTERM during a slow start-up"
kill "$relay_pid"

# --- signals the program was started to ignore ----------------------------------------------
# expect_outlives SIGNAL WHAT: the signal leaves the program running, and SIGTERM still ends it.
expect_outlives() {
  kill "-$1" "$app_pid"
  sleep 1
  kill -0 "$app_pid" 2>/dev/null && ok "$2: SIG$1 leaves the program running" ||
    fail "$2: SIG$1 ended the program"
  kill -TERM "$app_pid" 2>/dev/null
  expect_clean_end "$2: SIGTERM"
}
launcher=(nohup)
start_program
expect_outlives HUP "under nohup"
# As the shell starts a background job when job control is off.
launcher=(env --ignore-signal=INT)
start_program
expect_outlives INT "as a background job"
launcher=()

# --- windows destroyed from outside ---------------------------------------------------------
# The inspector's window, destroyed by a tool, is made anew when the key I asks for it again.
start_program
xdotool key i
inspector=$(wait_for_window 'Quillfen Inspector')
if [ -z "$inspector" ]; then
  fail "the key I opened no inspector"
else
  xdotool windowclose "$inspector"
  sleep 0.5
  xdotool search --onlyvisible --name '^Quillfen Inspector$' >/dev/null &&
    fail "the destroyed inspector is still shown"
  activate_window "$window"
  xdotool key i
  again=$(wait_for_window 'Quillfen Inspector')
  [ -n "$again" ] && [ "$again" != "$inspector" ] &&
    ok "the inspector destroyed from outside comes back with a new window" ||
    fail "after its window was destroyed the inspector does not come back"
fi
kill -TERM "$app_pid"
expect_clean_end "SIGTERM after the inspector came back"

start_program
xdotool windowclose "$window"
expect_clean_end "the window destroyed from outside"

# --- the display lost: last, since nothing runs on it afterwards -----------------------------
start_program
kill -KILL "$xvfb_pid"
wait_for_exit
lost="quillfen: lost the connection to the display \"$DISPLAY\""
if [ "$exit_status" != 1 ]; then
  fail "the display lost: exit status $exit_status, not 1"; cat "$work/program.err"
elif [ "$(cat "$work/program.err")" != "$lost" ]; then
  fail "the display lost: stderr is not '$lost':"; cat "$work/program.err"
else
  ok "the display lost ends the program with status 1 and '$lost'"
fi

exit $((failures > 0))
