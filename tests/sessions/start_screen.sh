#!/usr/bin/env bash
# The screen after the start-up, and the start without a mouse.
set -u
source "$(dirname "$0")/lib.bash"
cd "$scratch"  # no options file here

# The screen when the program first asks for input: scales, title block, main menu.
printf 'screenshot start.png\nkey Esc\nkey Enter\n' >start.txt
expect_run "start" 0 "" -- "$program" --headless --script start.txt
expect_screen "start screen 640x480" start.png start_640x480.png

printf 'key Esc\nkey Enter\n' >esc.txt
expect_run "start without a mouse" 0 "" -- "$program" --headless --no-mouse --script esc.txt
grep -qx 'Warning: no mouse functions !' out || fail "no mouse warning: $(cat out)"
expect_run "start with a mouse" 0 "" -- "$program" --headless --script esc.txt
grep -q 'Warning' out && fail "a mouse warning although there is a mouse"

finish
