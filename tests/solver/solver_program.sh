#!/usr/bin/env bash
# The solver program as scripts run it: exact exit statuses, standard output and standard
# error for help, bad command lines, files that cannot be read, reports and pictures that
# cannot be written, and a toolkit environment that names no usable platform.
#
# Usage: solver_program.sh SOLVER EXAMPLES WORKDIR
set -uo pipefail
solver=$1
examples=$2
work=$3
rm -rf "$work" && mkdir -p "$work"
map=$examples/default.map

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok   $*"; }

# expect NAME STATUS STDERR-LINE (or "" for none) -- COMMAND...: runs the command with its
# output in $work/out and $work/err and checks the status and the whole of stderr.
expect() {
  local name=$1 status=$2 message=$3
  shift 4
  "$@" >"$work/out" 2>"$work/err"
  local got=$?
  local err
  err=$(cat "$work/err")
  if [[ $got -ne $status ]]; then
    fail "$name: status $got, not $status; stderr: $err"
  elif [[ "$err" != "$message" ]]; then
    fail "$name: stderr '$err', not '$message'"
  else
    ok "$name"
  fi
}

no_output() {
  [[ ! -s "$work/out" ]] || fail "$1: something on stdout: $(head -c 200 "$work/out")"
}

# --- help, version, bad command lines --------------------------------------------------------
expect "help without a display" 0 "" -- env -u DISPLAY -u WAYLAND_DISPLAY "$solver" --help
grep -q '^Usage: quillfen-solve \[options\] MAPFILE$' "$work/out" || fail "help: no usage line"
grep -q -- '--stop-after <K>' "$work/out" || fail "help: no --stop-after"
cp "$work/out" "$work/help"
expect "version" 0 "" -- "$solver" --version
[[ "$(cat "$work/out")" =~ ^quillfen-solve\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "version: $(cat "$work/out")"

expect "unknown option" 2 "quillfen-solve: unknown option '--bogus' (see --help)" -- \
  "$solver" "$map" --bogus
no_output "unknown option"
expect "missing value" 2 "quillfen-solve: missing value after '--png' (see --help)" -- \
  "$solver" "$map" --png
expect "more searches than --repeat runs" 2 \
  "quillfen-solve: --repeat runs at most 1000000 searches, not '1000001' (see --help)" -- \
  "$solver" "$map" --repeat 1000001
no_output "more searches than --repeat runs"
grep -q -- '--repeat <K> .*at most 1000000' "$work/help" || fail "help: no bound of --repeat"
expect "negative state" 2 \
  "quillfen-solve: --stop-after needs a state number 0 or more, not '-1' (see --help)" -- \
  "$solver" "$map" --stop-after -1
expect "state not a number" 2 \
  "quillfen-solve: --stop-after needs a state number 0 or more, not '3k' (see --help)" -- \
  "$solver" "$map" --stop-after 3k
no_output "state not a number"

# --- files that cannot be read ---------------------------------------------------------------
expect "missing file" 2 "$work/no-such.map: cannot read the file: No such file or directory" -- \
  "$solver" "$work/no-such.map"
expect "folder" 2 "$examples: cannot read the file: Is a directory" -- "$solver" "$examples"
expect "device" 2 "/dev/zero: cannot read the file: it is a character device, not a regular file" -- \
  "$solver" /dev/zero
no_output "device"

# Names and values in messages are shown as file contents are: nothing of them reaches the
# terminal as a control sequence, and the message stays one line.
expect "escape sequence in a missing file's name" 2 \
  "$work/\\x1b]0;owned\\x07\\x1b[2J.map: cannot read the file: No such file or directory" -- \
  "$solver" "$work/$(printf '\033]0;owned\007\033[2J').map"
expect "line break in a missing file's name" 2 \
  "$work/a\\x0ab.map: cannot read the file: No such file or directory" -- \
  "$solver" "$work/$(printf 'a\nb').map"
expect "escape sequence in --heuristic" 2 \
  "quillfen-solve: --heuristic needs a number from 0 to 3, not '\\x1b]0;owned\\x07' (see --help)" -- \
  "$solver" "$map" --heuristic "$(printf '\033]0;owned\007')"
expect "escape sequence in an unknown option" 2 \
  "quillfen-solve: unknown option '--\\x1b[2J' (see --help)" -- "$solver" "$map" "$(printf -- '--\033[2J')"

# A named pipe is refused at once, with or without a writer, as the map, as the scenario file
# and as a scenario's map; `timeout` ends a solver that would wait for one.
mkfifo "$work/pipe.map" "$work/pipe.scen"
pipe_refused="cannot read the file: it is a named pipe, not a regular file"
expect "named pipe" 2 "$work/pipe.map: $pipe_refused" -- timeout 10 "$solver" "$work/pipe.map"
sleep 60 <>"$work/pipe.map" &
writer=$!
expect "named pipe with a writer" 2 "$work/pipe.map: $pipe_refused" -- \
  timeout 10 "$solver" "$work/pipe.map"
kill "$writer"
expect "named pipe as the scenario file" 2 "$work/pipe.scen: $pipe_refused" -- \
  timeout 10 "$solver" --scen "$work/pipe.scen"
printf '0 pipe.map 12 8 0 0 1 1 1\n' >"$work/piped.scen"
expect "named pipe as a scenario's map" 1 "" -- \
  timeout 10 "$solver" --scen "$work/piped.scen"
[[ "$(cat "$work/out")" == "scen 1 skipped $work/pipe.map: $pipe_refused" ]] ||
  fail "named pipe as a scenario's map: report '$(cat "$work/out")'"

# --- standard input --------------------------------------------------------------------------
"$solver" "$map" >"$work/from-file"
expect "map from standard input" 0 "" -- sh -c '"$0" - <"$1"' "$solver" "$map"
cmp -s "$work/out" "$work/from-file" || fail "standard input: another report than the file's"
expect "endless standard input" 2 \
  "standard input: the file is larger than 80 MiB, far more than any map; it is not read" -- \
  sh -c '"$0" - </dev/zero' "$solver"
no_output "endless standard input"
expect "bad map from standard input" 2 "standard input:1: missing header: expected 'fieldsize FS heuristic H directions D start SX SY target TX TY'" -- \
  sh -c '"$0" - </dev/null' "$solver"

# --- reports that cannot be written ----------------------------------------------------------
expect "report to a full disk" 2 "quillfen-solve: cannot write the report to standard output" -- \
  sh -c '"$0" "$1" >/dev/full' "$solver" "$map"
expect "report to a closed stdout" 2 \
  "quillfen-solve: cannot write the report to standard output" -- \
  sh -c '"$0" "$1" >&-' "$solver" "$map"

expect "help to a full disk" 2 "quillfen-solve: cannot write the report to standard output" -- \
  sh -c '"$0" --help >/dev/full' "$solver"
expect "version to a closed stdout" 2 "quillfen-solve: cannot write the report to standard output" -- \
  sh -c '"$0" --version >&-' "$solver"

# --- scenario runs, whose lines are written as they are done ---------------------------------
cp "$examples/lake.map" "$examples/lake.map.scen" "$work/"
expect "scenarios to a full disk" 2 "quillfen-solve: cannot write the report to standard output" -- \
  sh -c '"$0" --scen "$1" >/dev/full' "$solver" "$work/lake.map.scen"
# A line whose map is missing is skipped in its place; the lines around it run.
{ cat "$work/lake.map.scen"; printf '0 none.map 12 8 0 0 1 1 1\n'; tail -n +2 "$work/lake.map.scen"; } \
  >"$work/one-missing.scen"
expect "scenarios with one that cannot run" 1 "" -- "$solver" --scen "$work/one-missing.scen"
[[ "$(grep -c ' result ' "$work/out")" == 6 &&
  "$(sed -n 4p "$work/out")" == "scen 4 skipped cannot find the map 'none.map' in $work" ]] ||
  fail "scenarios with one that cannot run: $(cat "$work/out")"

# --- pictures --------------------------------------------------------------------------------
picture_env=(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR)
for platform in xcb wayland bogus offscreen; do
  rm -f "$work/$platform.png"
  expect "picture with QT_QPA_PLATFORM=$platform" 0 "" -- \
    "${picture_env[@]}" QT_QPA_PLATFORM=$platform "$solver" "$map" --png "$work/$platform.png"
  [[ "$(head -c 8 "$work/$platform.png" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ]] ||
    fail "picture with QT_QPA_PLATFORM=$platform: not a PNG file"
done
cmp -s "$work/xcb.png" "$work/offscreen.png" || fail "pictures differ between platforms"

expect "picture onto a device" 2 \
  "quillfen-solve: cannot write PNG file /dev/full: it is a device, not a regular file" -- \
  "${picture_env[@]}" "$solver" "$map" --png /dev/full
no_output "picture onto a device"
# A named pipe nobody reads is refused at once, never opened to wait for a reader.
mkfifo "$work/pipe.png"
expect "picture onto a named pipe" 2 \
  "quillfen-solve: cannot write PNG file $work/pipe.png: it is a named pipe, not a regular file" -- \
  timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$solver" "$map" --png "$work/pipe.png"
expect "picture into a missing folder" 2 \
  "quillfen-solve: cannot write PNG file $work/no-such-dir/a.png: cannot create a file in its folder (No such file or directory)" -- \
  "${picture_env[@]}" "$solver" "$map" --png "$work/no-such-dir/a.png"

expect "picture into a missing folder with an escape sequence in its name" 2 \
  "quillfen-solve: cannot write PNG file $work/\\x1b[2J/a.png: cannot create a file in its folder (No such file or directory)" -- \
  "${picture_env[@]}" "$solver" "$map" --png "$work/$(printf '\033[2J')/a.png"

# A write cut off by the file-size limit: the old picture stays whole and nothing is left beside.
mkdir -p "$work/cut" && cp "$work/offscreen.png" "$work/cut/scene.png"
expect "picture cut off" 2 \
  "quillfen-solve: cannot write PNG file $work/cut/scene.png: the write failed (File too large)" -- \
  "${picture_env[@]}" sh -c 'trap "" XFSZ; ulimit -f 4; exec "$0" "$1" --png "$2" --grid' \
  "$solver" "$map" "$work/cut/scene.png"
cmp -s "$work/cut/scene.png" "$work/offscreen.png" || fail "picture cut off: the old picture changed"
[[ "$(ls -A "$work/cut")" == scene.png ]] || fail "picture cut off: left behind: $(ls -A "$work/cut")"

# The same limit with its signal left at its default ends the solver by that signal in the
# middle of the write; the old picture stays whole and the unfinished one goes with it.
# (The braces keep the shell's own note of the signal off the test's output.)
{ "${picture_env[@]}" sh -c 'ulimit -f 4; exec "$0" "$1" --png "$2" --grid' \
  "$solver" "$map" "$work/cut/scene.png" >"$work/out"; } 2>"$work/err"
status=$?
[[ $status -eq $((128 + $(kill -l XFSZ))) ]] || fail "picture ended by SIGXFSZ: status $status"
cmp -s "$work/cut/scene.png" "$work/offscreen.png" || fail "picture ended by SIGXFSZ: the old picture changed"
[[ "$(ls -A "$work/cut")" == scene.png ]] || fail "picture ended by SIGXFSZ: left behind: $(ls -A "$work/cut")"

# The scene of a stopped search carries its marks: another picture than the outcome's.
expect "picture of a stopped search" 0 "" -- \
  "${picture_env[@]}" "$solver" "$map" --stop-after 5 --png "$work/stopped.png"
grep -qx 'stopped 1' "$work/out" || fail "picture of a stopped search: not stopped"
cmp -s "$work/stopped.png" "$work/offscreen.png" && fail "stopped picture equals the outcome's"

# --- names that are not UTF-8 -----------------------------------------------------------------
# A file name is bytes, whatever the locale: the map, the picture, the scenario file, its
# folder and the maps it names are found and written under the very names given.
odd=$(printf 'lat\xe9n')
mkdir -p "$work/$odd"
cp "$map" "$work/$odd/$odd.map"
cp "$examples/lake.map" "$examples/lake.map.scen" "$work/$odd/"
cp "$examples/lake.map" "$work/$odd/$odd-lake.map"
sed "s/lake\.map/$odd-lake.map/" "$examples/lake.map.scen" >"$work/odd-maps.scen"
"$solver" --scen "$examples/lake.map.scen" >"$work/lake-lines"
for locale in C.UTF-8 C; do
  rm -f "$work/$odd/$odd.png"
  expect "a map and a picture not named in UTF-8, LC_ALL=$locale" 0 "" -- \
    "${picture_env[@]}" LC_ALL=$locale "$solver" "$work/$odd/$odd.map" --png "$work/$odd/$odd.png"
  cmp -s "$work/out" "$work/from-file" || fail "LC_ALL=$locale: another report than the map's"
  cmp -s "$work/$odd/$odd.png" "$work/offscreen.png" ||
    fail "LC_ALL=$locale: no picture under the name given: $(ls "$work/$odd" | od -c | head -3)"
  expect "a scenario file in a folder not named in UTF-8, LC_ALL=$locale" 0 "" -- \
    env LC_ALL=$locale "$solver" --scen "$work/$odd/lake.map.scen"
  cmp -s "$work/out" "$work/lake-lines" || fail "LC_ALL=$locale: other scenario lines: $(cat "$work/out")"
  expect "scenario maps not named in UTF-8, LC_ALL=$locale" 0 "" -- \
    env LC_ALL=$locale "$solver" --scen "$work/odd-maps.scen" --map-dir "$work/$odd"
  cmp -s "$work/out" "$work/lake-lines" || fail "LC_ALL=$locale: other scenario lines: $(cat "$work/out")"
done

# --- exports ---------------------------------------------------------------------------------
expect "short version" 0 "" -- "$solver" -v
[[ "$(cat "$work/out")" == "$("$solver" --version)" ]] || fail "short version: $(cat "$work/out")"

mkdir -p "$work/exports"
expect "exports" 0 "" -- "${picture_env[@]}" "$solver" "$map" --animation "$work/exports/a.gif" \
  --worksheet "$work/exports/w.csv" --trace "$work/exports/t.trace.json" \
  --export-octile "$work/exports/o.map"
cmp -s "$work/out" "$work/from-file" || fail "exports: another report than the plain one"
[[ "$(head -c 6 "$work/exports/a.gif")" == GIF89a ]] || fail "exports: not a GIF file"
[[ "$(head -1 "$work/exports/o.map")" == "type octile" ]] || fail "exports: not an octile map"

# On a terminal the animation says how far it got, on standard error only.
script -qec "$(printf '%q ' "${picture_env[@]}" "$solver" "$map" --animation "$work/exports/t.gif") >/dev/null" \
  /dev/null >"$work/terminal" 2>&1
grep -q 'animation: frame 21 of 21' "$work/terminal" ||
  fail "progress on a terminal: $(tr '\r' '\n' <"$work/terminal" | tail -2)"

# A write cut off by the file-size limit leaves no part of the animation behind.
mkdir -p "$work/cut-gif"
expect "animation cut off" 2 \
  "quillfen-solve: cannot write GIF file $work/cut-gif/a.gif: the write failed (File too large)" -- \
  "${picture_env[@]}" sh -c 'trap "" XFSZ; ulimit -f 4; exec "$0" "$1" --animation "$2" --grid' \
  "$solver" "$map" "$work/cut-gif/a.gif"
[[ -z "$(ls "$work/cut-gif")" ]] || fail "animation cut off: left behind: $(ls "$work/cut-gif")"

# SIGINT and SIGTERM stop a long animation (every state of a search that closes the whole
# grid at cell size 4): nothing is written, the status tells of the signal.
{
  echo "fieldsize 4 heuristic 0 directions 1 start 2 96 target 203 96"
  for _ in $(seq 193); do printf '%0207d\n' 0 | tr 0 .; done
} >"$work/large.map"
for signal in INT TERM; do
  mkdir -p "$work/stopped-$signal"
  "${picture_env[@]}" "$solver" "$work/large.map" --animation "$work/stopped-$signal/a.gif" \
    >"$work/out" 2>"$work/err" &
  pid=$!
  sleep 3
  kill -"$signal" "$pid"
  wait "$pid"
  got=$?
  want=$((128 + $(kill -l "$signal")))
  [[ $got -eq $want ]] || fail "stopped by SIG$signal: status $got, not $want: $(cat "$work/err")"
  [[ "$(cat "$work/err")" == "quillfen-solve: stopped by a signal: $work/stopped-$signal/a.gif was not written" ]] ||
    fail "stopped by SIG$signal: stderr '$(cat "$work/err")'"
  no_output "stopped by SIG$signal"
  [[ -z "$(ls "$work/stopped-$signal")" ]] ||
    fail "stopped by SIG$signal: left behind: $(ls "$work/stopped-$signal")"
done

echo "$failures failure(s)"
[[ $failures -eq 0 ]]
