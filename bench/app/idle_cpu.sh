#!/usr/bin/env bash
# The processor time the running program takes while nothing happens: the window under Xvfb
# with openbox, the pointer resting over the grid, measured from /proc over some seconds.
# Usage: idle_cpu.sh PROGRAM [SECONDS]   (use a Release build)
set -euo pipefail
program=$1
seconds=${2:-10}
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
openbox_pid=
app_pid=
trap 'kill $app_pid $openbox_pid $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$work/display")"
openbox >/dev/null 2>&1 &
openbox_pid=$!
sleep 1
"$program" >/dev/null 2>&1 &
app_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quillfen$' | head -1)
xdotool mousemove --window "$window" 300 300
sleep 2

ticks() { awk '{print $14 + $15}' "/proc/$app_pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
start=$(date +%s.%N)
sleep "$seconds"
after=$(ticks)
end=$(date +%s.%N)
awk -v t=$((after - before)) -v hz="$hz" -v s="$start" -v e="$end" \
  'BEGIN { printf "idle CPU: %.2f %% of one core over %.1f s\n", 100 * t / hz / (e - s), e - s }'
