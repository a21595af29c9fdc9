#!/usr/bin/env bash
# How the window program ends when it is ended from outside, and how it fits a small screen,
# under Xvfb with openbox on an 800 x 600 screen:
# - the window's frame is cut to the screen, and the scene keeps its size and place;
# - SIGTERM, SIGINT and SIGHUP end it as a close request does: status 0, nothing on stderr;
# - the window destroyed without a close request ends it the same way.
#
# Usage: window_faults.sh PROGRAM WORKDIR
# Exits 77 (skipped) when the display tools are missing.
set -uo pipefail
program=$1
work=$2

for tool in Xvfb openbox xlogo xdotool xprop xwininfo import convert; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
rm -rf "$work" && mkdir -p "$work"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok   $*"; }

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; kill "$xvfb_pid"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
openbox_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
openbox >"$work/openbox.log" 2>&1 &
openbox_pid=$!
# A window mapped while openbox is still starting may never be managed.
xlogo -geometry 50x50 >/dev/null 2>&1 &
probe_pid=$!
for _ in $(seq 200); do
  probe=$(xdotool search --name '^xlogo$' 2>/dev/null | head -1)
  [ -n "$probe" ] && xprop -id "$probe" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = && break
  sleep 0.05
done
kill "$probe_pid"
wait "$probe_pid" 2>/dev/null

window=
start_program() {
  "$program" >"$work/program.out" 2>"$work/program.err" &
  app_pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quillfen$' | head -1)
  [ -n "$window" ] || { fail "no window appeared"; cat "$work/program.err"; exit 1; }
  for _ in $(seq 100); do
    xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = && break
    sleep 0.05
  done
  # The program cuts and centres the window once the frame is known.
  sleep 1
}

exit_status=
wait_for_exit() {
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$app_pid" 2>/dev/null; then
    kill -KILL "$app_pid"
    wait "$app_pid" 2>/dev/null
    exit_status="still running"
  else
    wait "$app_pid"
    exit_status=$?
  fi
  app_pid=
}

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
info=$(xwininfo -id "$window")
x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
width=$(sed -n 's/.*Width: *//p' <<<"$info")
height=$(sed -n 's/.*Height: *//p' <<<"$info")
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

# --- the window destroyed from outside ------------------------------------------------------
start_program
xdotool windowclose "$window"
expect_clean_end "the window destroyed from outside"

exit $((failures > 0))
