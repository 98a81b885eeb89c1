#!/usr/bin/env bash
# Whole headless runs: how they end, what they say, and what they leave behind.
set -u
source "$(dirname "$0")/lib.bash"

printf 'key a\nkey Esc\n' >"$scratch/esc.txt"
expect_run "Esc ends the run" 0 "" -- "$program" --headless --script "$scratch/esc.txt" --screenshot "$scratch/end.png"
[ "$(png_size "$scratch/end.png" 2>/dev/null)" = "640x480" ] || fail "final screenshot is not 640x480"

expect_run "mode from -g" 0 "" -- "$program" --headless --script "$scratch/esc.txt" --screenshot "$scratch/ega.png" -g9,1
[ "$(png_size "$scratch/ega.png" 2>/dev/null)" = "640x350" ] || fail "-g9,1 screenshot is not 640x350"

printf 'key a\n' >"$scratch/short.txt"
expect_run "used-up script" 3 "script ended while waiting for input" -- \
  "$program" --headless --script "$scratch/short.txt" --screenshot "$scratch/short.png"
[ -f "$scratch/short.png" ] || fail "no final screenshot after a used-up script"

printf 'key a\n\n# comment\nwiggle 3\n' >"$scratch/bad.txt"
expect_run "malformed line" 2 "script line 4: unknown event 'wiggle'" -- "$program" --headless --script "$scratch/bad.txt"

expect_run "script from standard input" 0 "" -- "$program" --headless <"$scratch/esc.txt"
expect_run "script from -" 0 "" -- "$program" --headless --script - <"$scratch/esc.txt"
expect_run "unreadable script" 2 "cannot read script" -- "$program" --headless --script "$scratch/none.txt"
expect_run "unwritable screenshot" 4 "cannot write" -- \
  "$program" --headless --script "$scratch/esc.txt" --screenshot "$scratch/no/dir/x.png"
printf 'screenshot %s\nkey Esc\n' "$scratch/no/dir/y.png" >"$scratch/shot.txt"
expect_run "unwritable screenshot line" 4 "script line 1: cannot write" -- "$program" --headless --script "$scratch/shot.txt"
expect_run "unknown option" 2 "unknown option --colour" -- "$program" --colour
expect_run "invalid driver" 1 "Graphics-Error -4: Invalid device driver" -- \
  "$program" --headless --script "$scratch/esc.txt" --screenshot "$scratch/never.png" -g5
expect_run "invalid mode" 1 "Graphics-Error -10: Invalid graphics mode for selected driver" -- \
  "$program" --headless --script "$scratch/esc.txt" -g10,3
[ -e "$scratch/never.png" ] && fail "a screenshot appeared although graphics never started"

# The log names every text with its top-left pixel; the window close request is an Esc.
printf 'at 100 50\nclick left\nclose\n' >"$scratch/click.txt"
expect_run "click and close" 0 "" -- "$program" --headless --script "$scratch/click.txt" --log "$scratch/log.txt"
grep -qx 'text 491 10 15 Click 100 50' "$scratch/log.txt" || fail "log lacks the click: $(cat "$scratch/log.txt")"
expect_run "unwritable log" 2 "cannot write" -- "$program" --headless --log "$scratch/no/log.txt" <"$scratch/esc.txt"

# Without a mouse the clicks pass unseen.
expect_run "no mouse" 0 "" -- "$program" --headless --no-mouse --script "$scratch/click.txt" --log "$scratch/nomouse.txt"
grep -q Click "$scratch/nomouse.txt" && fail "a click arrived without a mouse"

finish
