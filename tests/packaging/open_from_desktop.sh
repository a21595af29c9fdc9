#!/usr/bin/env bash
# A map opened from a file manager: mimeopen tells the file's type by its content, picks the
# menu entry that declares that type and runs its Exec line with the file, as a desktop does.
# Everything comes from the unpacked package (registered by deb_package.sh): the entry, the
# MIME database, the program on the PATH. The window, under its own Xvfb and openbox, must show
# the map as the packaged solver draws it.
#   open_from_desktop.sh UNPACKED_ROOT SCRATCH_FOLDER
set -uo pipefail
root=$1
work=$2
program=mimeopen
solver=$root/usr/bin/quillfen-solve
source "$(dirname "$0")/../app/x_session.sh"
open_session 1280x1024x24 mimeopen import convert compare
mkdir -p "$work/home"

# Only the package's and the system's files: no choice of the user's can pick the program.
export PATH=$root/usr/bin:$PATH XDG_DATA_DIRS=$root/usr/share:/usr/share
export XDG_DATA_HOME=$work/home XDG_CONFIG_HOME=$work/home XDG_CONFIG_DIRS=$work/home

# mimeopen hands the file over even to an Exec line without a field code, which the desktop
# entry rules leave to each launcher: the entry must ask for the file itself.
grep -q '^Exec=quillfen %f$' "$root/usr/share/applications/quillfen.desktop" ||
  fail "the menu entry's Exec line takes no file (%f)"

examples=$root/usr/share/doc/quillfen/examples
# NAME EXAMPLE CELL_SIZE TYPE: the copy has no extension, so only its content tells its type;
# the maze's header follows comment lines, the lake is an octile map.
while read -r name example size type; do
  cp "$examples/$example" "$work/$name"
  start_program --no-ask "$work/$name"
  grep -q "($type)" "$work/program.out" || fail "$name: opened as $(cat "$work/program.out")"
  park
  compare_scene "$name" "$size" "$work/$name" --lines
  kill -TERM "$app_pid"
  wait_for_exit
done <<'CASES'
maze maze.map 64 application/x-quillfen-map
lake lake.map 64 application/x-octile-map
CASES
exit $((failures > 0))
