#!/usr/bin/env bash
# The real window under a virtual X server, driven by xdotool: a picture named on the
# command line is loaded and saved under a new name, a line is drawn with clicks of the
# real mouse and saved, keys choose menu entries; the system pointer is not held by the
# window; resized, the window shows the screen whole, and the pointer put on Quit and a
# click choose it. With --captured-mouse the window takes the mouse's motion instead:
# far down and a click choose Quit. F11 shows the screen full; F5 the typeset preview; the
# typeset layer comes up under the picture by itself, and F6 switches it. Also checks that
# the program sleeps while it waits.
set -u
source "$(dirname "$0")/lib.bash"
# SDL opens the display libraries with dlopen and closes them when it quits, so the leak
# checker cannot tell what they keep from our own leaks; our code's leaks are checked by
# the headless runs and the unit tests.
export ASAN_OPTIONS="detect_leaks=0"

require_tools Xvfb xdotool xwd

# Without any window system the program must say so and stop, not wait in a window that
# nobody can see.
ASAN_OPTIONS=detect_leaks=0 expect_run "no display" 1 "Graphics-Error -2: Display not available" -- \
  env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=/nonexistent timeout 20 "$program"

exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$scratch/display")"

# The picture named on the command line is offered in the file-name prompt.
mkdir "$scratch/work"
cp "$expected_dir/../../files/fixtures/plain.pic" "$scratch/work/plain.pic"
cd "$scratch/work"
log="$scratch/log.txt"
"$program" --log "$log" plain.pic &
pondra=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pondra$' | head -n 1)
[ -n "$window" ] || { fail "no Pondra window appeared"; kill "$pondra"; finish; }

# shown TEXT: how many times the log has shown TEXT; the program writes its log out
# whenever it waits for input.
shown() {
  awk -v text="$1" '{ sub(/^text -?[0-9]+ -?[0-9]+ [0-9]+ /, "") } $0 == text { n++ } END { print n + 0 }' "$log" 2>/dev/null
}

# await TEXT COUNT: waits until the program has shown TEXT COUNT times, that is, until it
# has taken in what was sent before and asks for the next input.
await() {
  local tries
  for ((tries = 0; tries < 200; tries++)); do
    [ "$(shown "$1")" -ge "$2" ] && return 0
    kill -0 "$pondra" 2>/dev/null || break
    sleep 0.1
  done
  fail "the program did not show '$1' a ${2}th time"
  kill -9 "$pondra" 2>/dev/null
  finish
}

await "Filename:" 1

# Waiting for input must not spin: measure processor time over two idle seconds, here
# in the file-name prompt.
ticks() { awk '{ print $14 + $15 }' "/proc/$pondra/stat"; }
before=$(ticks)
sleep 2
used=$(( $(ticks) - before ))
hz=$(getconf CLK_TCK)
echo "processor time while idle: $used of $((2 * hz)) ticks"
[ "$used" -lt $((2 * hz / 5)) ] || fail "the waiting program used $used of $((2 * hz)) ticks: busy waiting"

# main_menu_entry DOWNS: from the top entry, whatever motion did to the highlight, DOWNS
# keys down and Enter.
main_menu_entry() {
  local keys=(Up Up Up Up Up Up Up Up Up Up Up)
  for ((i = 0; i < $1; i++)); do keys+=(Down); done
  xdotool key "${keys[@]}" Return
}

# save_as PROPOSAL NAME: Save, seven keys down; the proposal is emptied and the name
# typed; the main menu comes back.
save_as() {
  local prompts menus
  prompts=$(shown "Filename:")
  menus=$(shown "MAIN-MENU")
  main_menu_entry 7
  await "Filename:" $((prompts + 1))
  xdotool key --delay 5 --repeat "${#1}" Delete
  xdotool type --delay 20 "$2"
  xdotool key Return
  await "MAIN-MENU" $((menus + 1))
}

# Enter confirms the proposed name and the picture is loaded.
xdotool key Return
await "MAIN-MENU" 1

# layer_pixels: how many pixels of the window show the typeset layer's greys (the
# palette's light and dark grey), from a capture of the window.
layer_pixels() {
  local shot=$scratch/shot.xwd header colours
  xwd -id "$window" -silent >"$shot" || { echo 0; return; }
  header=$(od -An -tu4 --endian=big -N4 "$shot" | tr -d ' ')
  colours=$(od -An -tu4 --endian=big -j76 -N4 "$shot" | tr -d ' ')
  od -An -v -tx1 -w4 -j $((header + colours * 12)) "$shot" | grep -c -E '^ (aa aa aa|55 55 55) '
}
# await_layer SHOWN: waits until the window shows the layer (SHOWN 1) or not (0).
await_layer() {
  local tries pixels
  for ((tries = 0; tries < 100; tries++)); do
    pixels=$(layer_pixels)
    if [ "$1" -eq 1 ] && [ "$pixels" -gt 100 ]; then return 0; fi
    if [ "$1" -eq 0 ] && [ "$pixels" -eq 0 ]; then return 0; fi
    sleep 0.1
  done
  return 1
}
# The typeset layer comes up under the picture without a key; F6 takes it away and
# brings it back.
await_layer 1 || fail "the typeset layer did not appear"
xdotool key F6
await_layer 0 || fail "F6 did not take the typeset layer away"
xdotool key F6
await_layer 1 || fail "F6 did not bring the typeset layer back"
xdotool mousemove --window "$window" 100 100
save_as "$PWD/plain.pic" saved.pic
# Draw, Line: a click, a move of the real mouse and a click draw one line; Esc ends the
# chain and leaves the Draw menu. The picture holds lines to LaTeX slopes (its header
# says so): saved, it has one \line more than before. A click is taken in once the next
# point is asked for: keys sent before that would be read first.
main_menu_entry 0
await "DRAW" 1
xdotool key Down Down Down Down Return
await "First point:" 1
xdotool click 1
await "Second point:" 1
xdotool mousemove_relative -- 120 -60
xdotool click 1
await "Second point:" 2
xdotool key Escape Escape
await "MAIN-MENU" 3
save_as "$PWD/saved.pic" drawn.pic
# Two keys down from the top choose Redraw; the menu comes back on it.
main_menu_entry 2
await "MAIN-MENU" 5
# F5 shows the typeset preview: the window's key reaches it, and the page comes up with
# the scales drawn again over it (their label 15 shown once more), at once, as it is the
# typeset layer's page; a key ends it without stopping anything.
labels=$(shown 15)
xdotool key F5
await 15 $((labels + 1))
[ "$(shown "Typesetting...")" -eq 0 ] || fail "F5 typeset the picture anew instead of showing the layer's page"
xdotool key space
sleep 0.5
[ "$(shown "Preview cancelled")" -eq 0 ] || fail "the preview's typesetting was stopped"
[ "$(shown "Preview:")" -eq 0 ] || fail "the preview failed"
menus=$(shown "MAIN-MENU")
# The system pointer put outside the window stays there: the window does not hold it.
xdotool mousemove 5 5
sleep 0.5
location=$(xdotool getmouselocation)
[[ "$location" == "x:5 y:5 "* ]] || fail "the pointer moved outside the window was moved again: $location"
# The window at scale one shows the screen and its status line from its corner.
grep -qx "view 0 0 640 480" "$log" || fail "the screen is not placed at scale one: $(grep '^view' "$log")"
# last_view EXPECTED: waits until the last placement the log tells is EXPECTED.
last_view() {
  for ((tries = 0; tries < 100; tries++)); do
    [ "$(grep '^view' "$log" | tail -n 1)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
# Too small for the screen, the window shows it scaled down, whole.
xdotool windowmove "$window" 0 0 windowsize "$window" 320 246
last_view "view 0 0 320 240" || fail "the small window does not show the screen whole: $(grep '^view' "$log")"
# Resized, the window shows the screen whole at the largest whole scale, centred; the
# pointer put on Quit where it is shown now and a click choose it, and with nothing
# unsaved the program ends.
xdotool windowsize "$window" 1280 1000
last_view "view 0 8 1280 960" ||
  fail "the resized window does not show the screen at scale two, centred: $(grep '^view' "$log")"
quit=$(awk '$1 == "text" && $5 == "Quit" && NF == 5 { print 2 * ($2 + 8), 8 + 2 * ($3 + 4); exit }' "$log")
[ -n "$quit" ] || fail "the log shows no Quit entry"
read -r quitX quitY <<<"$quit"
xdotool mousemove --window "$window" "$quitX" "$quitY" click 1

status=0
timeout 20 tail --pid="$pondra" -f /dev/null || { fail "the program did not end after the click on Quit"; kill -9 "$pondra"; }
wait "$pondra" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status after Quit"
cmp -s saved.pic "$expected_dir/plain_saved.pic" || fail "saved.pic is not the picture as the editor writes it"
grep -qx "text 491 58 15 $PWD/saved.pic" "$log" || fail "no Saving report for saved.pic"
lines_before=$(grep -c '^\\put(.*){\\line(' saved.pic)
lines_after=$(grep -c '^\\put(.*){\\line(' drawn.pic 2>/dev/null)
[ "$lines_after" = $((lines_before + 1)) ] || fail "drawn.pic has $lines_after lines, expected $((lines_before + 1))"
[ "$menus" -eq 5 ] || fail "the keys did not choose Save, Draw, Save and Redraw: $menus menus"

# The captured mouse: far down, the highlight stops on the last entry, Quit, once the
# menu has read the motion (it reads the mouse whenever it waits); a click chooses it.
log="$scratch/captured.txt"
"$program" --captured-mouse --log "$log" &
pondra=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pondra$' | head -n 1)
[ -n "$window" ] || { fail "no Pondra window appeared with --captured-mouse"; kill "$pondra"; finish; }
await "MAIN-MENU" 1
xdotool mousemove --window "$window" 100 100
sleep 0.5
xdotool mousemove_relative -- 0 200
sleep 1
xdotool click 1
status=0
timeout 20 tail --pid="$pondra" -f /dev/null || { fail "the captured mouse did not choose Quit"; kill -9 "$pondra"; }
wait "$pondra" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status after Quit with the captured mouse"

# SIGTERM while F5's engine runs ends the window's run with 143, and neither the engine
# nor its folder outlives it.
mkdir -p "$scratch/tmp" "$scratch/notes"
printf '#!/bin/sh\npwd >"%s/notes/folder"\necho $$ >"%s/notes/pid.new"\nmv "%s/notes/pid.new" "%s/notes/pid"\nexec sleep 60\n' \
  "$scratch" "$scratch" "$scratch" "$scratch" >"$scratch/slow_engine"
chmod +x "$scratch/slow_engine"
log="$scratch/signal.txt"
TMPDIR="$scratch/tmp" PONDRA_TEX_ENGINE="$scratch/slow_engine" "$program" --log "$log" &
pondra=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pondra$' | head -n 1)
[ -n "$window" ] || { fail "no Pondra window appeared for the signal"; kill "$pondra"; finish; }
await "MAIN-MENU" 1
xdotool key F5
await "Typesetting..." 1
for ((tries = 0; tries < 100; tries++)); do [ -e "$scratch/notes/pid" ] && break; sleep 0.1; done
engine=$(cat "$scratch/notes/pid" 2>/dev/null)
folder=$(cat "$scratch/notes/folder" 2>/dev/null)
[ -n "$engine" ] || fail "the slow engine did not start in the window"
kill -TERM "$pondra"
status=0
timeout 20 tail --pid="$pondra" -f /dev/null || { fail "SIGTERM did not end the window's run"; kill -9 "$pondra"; }
wait "$pondra" || status=$?
[ "$status" -eq 143 ] || fail "exit status $status after SIGTERM in the window, expected 143"
if [ -n "$engine" ]; then
  state=$(cat "/proc/$engine/stat" 2>/dev/null)
  [ -z "$state" ] || [[ "$state" == *") Z"* ]] || fail "the engine outlived the window's run"
fi
[ -n "$folder" ] && [ -e "$folder" ] && fail "the engine's folder outlived the window's run"

# F11: full screen, the screen shown at scale two in the middle of the display.
log="$scratch/full.txt"
"$program" --log "$log" &
pondra=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pondra$' | head -n 1)
[ -n "$window" ] || { fail "no Pondra window appeared for F11"; kill "$pondra"; finish; }
await "MAIN-MENU" 1
xdotool key F11
last_view "view 0 20 1280 960" || fail "F11 did not show the screen full: $(grep '^view' "$log")"
kill "$pondra"
wait "$pondra"
finish
