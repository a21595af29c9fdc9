# Sourced by the window test scripts: a display of their own under Xvfb with openbox, the
# program started in it, driven with the pointer and the file dialogs, and scenes compared
# with the solver's pictures.
# Needs: work (a scratch folder), program; solver for compare_scene. Defines fail/ok and
# counts failures.

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok   $*"; }

require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
}
# prepare_session [TOOL...]: skipped (77) unless the display's tools and the ones named are
# installed; the scratch folder made afresh.
prepare_session() {
  require_tools Xvfb openbox xlogo xdotool xprop xwininfo "$@"
  rm -rf "$work" && mkdir -p "$work"
}
# open_session SCREEN [TOOL...]: prepare_session, and the display started on that screen.
open_session() {
  local screen=$1
  shift
  prepare_session "$@"
  start_display "$screen"
}

# start_display SCREEN (e.g. 1280x1024x24): Xvfb picks a free display itself and writes its
# number once it is ready; openbox manages the windows.
xvfb_pid=
openbox_pid=
app_pid=
start_display() {
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; kill "$xvfb_pid"; exit 1; }
  export DISPLAY=":$(head -1 "$work/display")"
  trap stop_display EXIT
  openbox >"$work/openbox.log" 2>&1 &
  openbox_pid=$!
  # A window mapped while openbox is still starting may never be managed.
  xlogo -geometry 50x50 >/dev/null 2>&1 &
  local probe_pid=$! probe
  for _ in $(seq 200); do
    probe=$(xdotool search --name '^xlogo$' 2>/dev/null | head -1)
    [ -n "$probe" ] && xprop -id "$probe" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = && break
    sleep 0.05
  done
  kill "$probe_pid"
  wait "$probe_pid" 2>/dev/null
}
stop_display() {
  [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}

# start_program [ARGUMENTS...]: sets window, wx and wy (the client area's screen position).
# The program starts with the termination signals at their default actions, as a terminal's
# foreground job does, whatever the script inherited and although the shell ignores SIGINT in
# its background jobs; `launcher` may name a command to start it through (nohup).
window=
wx=0
wy=0
launcher=()
# launch_program [ARGUMENTS...]: only starts the program; sets app_pid.
launch_program() {
  env --default-signal=HUP,INT,TERM "${launcher[@]}" "$program" "$@" \
    </dev/null >"$work/program.out" 2>"$work/program.err" &
  app_pid=$!
}
# activate_window WINDOW: makes it the active window. xdotool's --sync waits for the active
# window to change, 15 s in vain when WINDOW is active already or a modal dialog of the
# program keeps it from becoming so; a few seconds are plenty for a change that comes.
activate_window() {
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] ||
    timeout 5 xdotool windowactivate --sync "$1" 2>/dev/null
}
start_program() {
  launch_program "$@"
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quillfen$' | head -1)
  [ -n "$window" ] || { fail "no window appeared"; cat "$work/program.err"; exit 1; }
  for _ in $(seq 100); do
    xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = && break
    sleep 0.05
  done
  # The program cuts and centres the window once the frame is known.
  sleep 1
  activate_window "$window"
  measure_window
}
# client_geometry WINDOW: its client area's screen position and size, "X Y WIDTH HEIGHT".
# xwininfo, not xdotool: xdotool counts the frame twice in a framed window's position.
client_geometry() {
  local info
  info=$(xwininfo -id "$1")
  printf '%s %s %s %s\n' "$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")" \
    "$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")" \
    "$(sed -n 's/.*Width: *//p' <<<"$info")" "$(sed -n 's/.*Height: *//p' <<<"$info")"
}
# The client area's screen position (wx, wy) and size (ww, wh), again after something may have
# moved the window.
ww=0
wh=0
measure_window() { read -r wx wy ww wh < <(client_geometry "$window"); }

# Waits for the program to end; sets exit_status ("still running" when it does not end).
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

# expect_escape_ends WHAT: Escape in the main window ends the program with status 0.
expect_escape_ends() {
  activate_window "$window"
  xdotool keydown Escape
  sleep 0.2
  wait_for_exit
  xdotool keyup Escape
  [ "$exit_status" = 0 ] && ok "$1: Escape ends the program with status 0" ||
    fail "$1: Escape: exit status $exit_status"
}
expect_no_stdout() { [ "$(cat "$work/program.out")" = "" ] || fail "the program wrote on stdout"; }
show_program_stderr() {
  [ -s "$work/program.err" ] && { echo "stderr of the program:"; cat "$work/program.err"; }
  return 0
}

# last_state_of MAP [SOLVER FLAGS...]: the solver's number of the search's last state (its
# "expansions" line); fails when it prints none.
last_state_of() {
  local last
  last=$(env -u QT_SCALE_FACTOR "$solver" "$@" | sed -n 's/^expansions //p')
  [[ "$last" =~ ^[0-9]+$ ]] || return 1
  echo "$last"
}

# wait_for_window TITLE: the id of the shown window of that title, once it is shown; nothing
# when none is within 10 seconds.
wait_for_window() { timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
# wait_for_file PATH: whether the file is there with something in it within 10 seconds (a save
# has finished).
wait_for_file() {
  for _ in $(seq 100); do [ -s "$1" ] && return 0; sleep 0.1; done
  return 1
}

# Keys are read as held state once per frame, so a press lasts a few frames to be seen.
hold_key() { xdotool keydown "$1"; sleep 0.3; xdotool keyup "$1"; sleep 0.3; }
# open_inspector: I pressed in the main window, the pointer parked; sets inspector (empty when
# none appeared).
inspector=
open_inspector() {
  activate_window "$window"
  park
  hold_key i
  inspector=$(wait_for_window 'Quillfen Inspector')
}
close_inspector() {
  xdotool windowclose "$inspector" 2>/dev/null || xdotool key --window "$inspector" alt+F4
  sleep 0.3
}
# save_window_picture WINDOW NAME: its client area as it is on the screen, in NAME.png.
save_window_picture() {
  local x y width height
  read -r x y width height < <(client_geometry "$1")
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "${width}x$height+$x+$y" +repage "$work/$2.png"
}
# Another window in front of the program's, at a geometry (WIDTHxHEIGHT+X+Y): sets other_pid
# and other; close_other_window takes it away.
other_pid=
other=
open_other_window() {
  xlogo -geometry "$1" >/dev/null 2>&1 &
  other_pid=$!
  other=$(wait_for_window xlogo)
}
close_other_window() {
  kill "$other_pid"
  wait "$other_pid" 2>/dev/null
  other_pid=
}

# move_pointer X Y: the pointer to a screen position. xdotool's --sync waits for the pointer to
# move, up to 15 s in vain when it stands there already.
move_pointer() {
  local at
  at=$(xdotool getmouselocation 2>/dev/null | sed -n 's/^x:\([0-9-]*\) y:\([0-9-]*\) .*/\1 \2/p')
  [ "$at" = "$1 $2" ] || xdotool mousemove --sync "$1" "$2"
}
# Pointer in client coordinates, and in the middle of a cell at a cell size.
point() { move_pointer $((wx + $1)) $((wy + $2)); }
point_cell() { point $(($1 * $3 + $3 / 2)) $(($2 * $3 + $3 / 2)); }
click() { point "$1" "$2"; xdotool click 1; sleep 0.3; }

# drag BUTTON SIZE X0 Y0 X1 Y1 ...: presses on the first cell, moves cell by cell through the
# others and releases on the last, a few frames on each.
drag() {
  local button=$1 size=$2
  shift 2
  point_cell "$1" "$2" "$size"
  xdotool mousedown "$button"
  sleep 0.1
  shift 2
  while [ $# -ge 2 ]; do
    point_cell "$1" "$2" "$size"
    sleep 0.1
    shift 2
  done
  xdotool mouseup "$button"
  sleep 0.2
}
# type_into_dialog TITLE PATH: types the path into the file dialog of that title, which must
# appear, and leaves it there for the keys that follow; sets dialog.
dialog=
type_into_dialog() {
  dialog=$(wait_for_window "$1")
  [ -n "$dialog" ] || { fail "no '$1' dialog appeared"; return 1; }
  # Typed slowly and given time to settle, since the dialog's completer follows every key.
  # (A name typed for a file in the folder the dialog shows is taken by the completer, so the
  # maps to open lie in folders of their own.)
  activate_window "$dialog"
  sleep 0.3
  xdotool type --delay 40 "$2"
  sleep 0.6
}
# enter_into_dialog TITLE PATH: the path typed into the dialog and Return pressed; sets dialog.
enter_into_dialog() {
  type_into_dialog "$1" "$2" || return 1
  xdotool key Return
  sleep 1
}
# answer_file_dialog TITLE PATH: types the path into the dialog that opens and accepts it.
answer_file_dialog() {
  enter_into_dialog "$1" "$2" || return 1
  if xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; then
    fail "the '$1' dialog did not take $2"
    return 1
  fi
}
# Pointer parked over the panel, far right of the surface, so the cursor box shows nowhere;
# its cell is masked anyway.
park_x=1000
park_y=650
park() { point $park_x $park_y; }
screenshot() {
  sleep 0.4
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "801x768+$wx+$wy" +repage "$work/$1.png"
}
# same_pictures A B [FIELDSIZE]: pixels that differ, outside the parked cursor's cell when a
# cell size is given.
same_pictures() {
  local a=$1 b=$2 size=${3:-}
  if [ -n "$size" ]; then
    local cx=$(((park_x / size) * size)) cy=$(((park_y / size) * size))
    local box="rectangle $cx,$cy $((cx + size - 1)),$((cy + size - 1))"
    convert "$a" -fill magenta -draw "$box" "$a.masked.png"
    convert "$b" -fill magenta -draw "$box" "$b.masked.png"
    a=$a.masked.png
    b=$b.masked.png
  fi
  compare -metric AE "$a" "$b" null: 2>&1
}
# compare_scene NAME FIELDSIZE MAPFILE [SOLVER FLAGS...]: the scene shown against the solver's.
compare_scene() {
  local name=$1 size=$2 map=$3
  shift 3
  screenshot "$name"
  # The solver draws at one pixel per pixel, whatever scale the window is shown at.
  if ! env -u QT_SCALE_FACTOR "$solver" "$map" --png "$work/$name.expected.png" "$@" >"$work/$name.solver.out" 2>&1; then
    fail "$name: the solver could not render $map"; cat "$work/$name.solver.out"; return
  fi
  local differing
  differing=$(same_pictures "$work/$name.png" "$work/$name.expected.png" "$size")
  if [ "$differing" = 0 ]; then ok "$name: scene equals the solver's"; else fail "$name: $differing pixels differ"; fi
}
# write_map FILE FIELDSIZE HEURISTIC DIRECTIONS SX SY TX TY [WALL_X WALL_Y]...
write_map() {
  local file=$1 size=$2 heuristic=$3 directions=$4 sx=$5 sy=$6 tx=$7 ty=$8
  shift 8
  local columns=$((824 / size)) rows=$((768 / size))
  echo "fieldsize $size heuristic $heuristic directions $directions start $sx $sy target $tx $ty" >"$file"
  local walls=("$@") y x i line
  for ((y = 0; y <= rows; y++)); do
    line=
    for ((x = 0; x <= columns; x++)); do line+=.; done
    for ((i = 0; i + 1 < ${#walls[@]}; i += 2)); do
      [ "${walls[i + 1]}" = "$y" ] && line="${line:0:${walls[i]}}#${line:$((${walls[i]} + 1))}"
    done
    echo "$line" >>"$file"
  done
}
