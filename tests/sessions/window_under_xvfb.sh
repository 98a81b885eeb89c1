#!/usr/bin/env bash
# The real window under a virtual X server, driven by xdotool: a key, a click after a
# motion, and Esc to leave. Also checks that the program sleeps while it waits.
set -u
source "$(dirname "$0")/lib.bash"
# SDL opens the display libraries with dlopen and closes them when it quits, so the leak
# checker cannot tell what they keep from our own leaks; our code's leaks are checked by
# the headless runs and the unit tests.
export ASAN_OPTIONS="detect_leaks=0"

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$scratch/display")"

"$program" --log "$scratch/log.txt" &
pondra=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pondra$' | head -n 1)
[ -n "$window" ] || { fail "no Pondra window appeared"; kill "$pondra"; finish; }

# Waiting for input must not spin: measure processor time over two idle seconds.
ticks() { awk '{ print $14 + $15 }' "/proc/$pondra/stat"; }
before=$(ticks)
sleep 2
used=$(( $(ticks) - before ))
hz=$(getconf CLK_TCK)
echo "processor time while idle: $used of $((2 * hz)) ticks"
[ "$used" -lt $((2 * hz / 5)) ] || fail "the waiting program used $used of $((2 * hz)) ticks: busy waiting"

xdotool mousemove --window "$window" 100 100
sleep 0.3
xdotool key a
xdotool click 1
sleep 0.3
xdotool mousemove_relative -- 40 -20
sleep 0.3
xdotool click 1
sleep 0.3
xdotool key Escape

status=0
timeout 20 tail --pid="$pondra" -f /dev/null || { fail "the program did not end after Esc: $(cat "$scratch/log.txt")"; kill -9 "$pondra"; }
wait "$pondra" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status after Esc"
grep -qx 'text 491 10 15 Key 97' "$scratch/log.txt" || fail "the key did not arrive: $(cat "$scratch/log.txt")"
# The first click lands where the start-up put the pointer, on the crosshair (1, 476);
# the second one after 40 window pixels right and 20 up: two mickeys a window pixel,
# and in the drawing area two mickeys a pixel across and three down.
grep -qx 'text 491 10 15 Click 1 476' "$scratch/log.txt" || fail "the first click did not arrive: $(grep Click "$scratch/log.txt")"
grep -qx 'text 491 10 15 Click 41 462' "$scratch/log.txt" || fail "the motion did not arrive: $(grep Click "$scratch/log.txt")"
finish
