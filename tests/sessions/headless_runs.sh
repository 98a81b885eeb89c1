#!/usr/bin/env bash
# Whole headless runs: how they end, what they say, and what they leave behind.
set -u
source "$(dirname "$0")/lib.bash"
cd "$scratch"

# Esc cancels the main menu, which then opens on Quit: Enter quits at once, as the
# empty picture has nothing unsaved.
printf 'key Esc\nkey Enter\n' >quit.txt
expect_run "Esc then Enter quits" 0 "" -- "$program" --headless --script quit.txt --screenshot end.png
[ "$(png_size end.png 2>/dev/null)" = "640x480" ] || fail "final screenshot is not 640x480"

expect_run "mode from -g" 0 "" -- "$program" --headless --script quit.txt --screenshot ega.png -g9,1
[ "$(png_size ega.png 2>/dev/null)" = "640x350" ] || fail "-g9,1 screenshot is not 640x350"

printf 'key Esc\n' >short.txt
expect_run "used-up script" 3 "script ended while waiting for input" -- \
  "$program" --headless --script short.txt --screenshot short.png
[ -f short.png ] || fail "no final screenshot after a used-up script"

# The program as built, with no manual page installed beside it: --help names the
# README's sections instead (the install test checks the manual page's line).
expect_run "help without a manual page" 0 "" -- "$program" --help
grep -qF 'README.md in Pondra'"'"'s sources, sections' "$scratch/out" || fail "--help does not name the README's sections"
grep -qF "man pondra" "$scratch/out" && fail "--help points at a manual page that is not installed"

printf 'key Down\n\n# comment\nwiggle 3\n' >bad.txt
expect_run "malformed line" 2 "script line 4: unknown event 'wiggle'" -- "$program" --headless --script bad.txt

expect_run "script from standard input" 0 "" -- "$program" --headless <quit.txt
expect_run "script from -" 0 "" -- "$program" --headless --script - <quit.txt
expect_run "unreadable script" 2 "cannot read script" -- "$program" --headless --script none.txt
expect_run "unwritable screenshot" 4 "cannot write" -- \
  "$program" --headless --script quit.txt --screenshot no/dir/x.png
printf 'screenshot %s\nkey Esc\n' no/dir/y.png >shot.txt
expect_run "unwritable screenshot line" 4 "script line 1: cannot write" -- "$program" --headless --script shot.txt
expect_run "unknown option" 2 "unknown option --colour" -- "$program" --colour
expect_run "keep is for the batch command" 2 "--mode takes emtex, latex or pict2e, not keep" -- \
  "$program" --headless --script quit.txt --mode keep
expect_run "unreadable options file" 2 "none.opt" -- \
  "$program" --headless --script quit.txt --screenshot started.png --options none.opt
[ -e started.png ] && fail "the editor started with an options file it could not read"
expect_run "invalid driver" 1 "Graphics-Error -4: Invalid device driver" -- \
  "$program" --headless --script quit.txt --screenshot never.png -g5
expect_run "invalid mode" 1 "Graphics-Error -10: Invalid graphics mode for selected driver" -- \
  "$program" --headless --script quit.txt -g10,3
[ -e never.png ] && fail "a screenshot appeared although graphics never started"

# A close request is Quit: with nothing unsaved the run ends at once. The log names every
# text with its top-left pixel: the title block stands in the message area.
printf 'close\n' >close.txt
expect_run "close request" 0 "" -- "$program" --headless --script close.txt --log log.txt
grep -qx 'text 491 58 15     Pondra 1.0' log.txt || fail "log lacks the title: $(head -3 log.txt)"
grep -qx 'text 491 201 15 MAIN-MENU' log.txt || fail "log lacks the menu title"
# Made in the Draw menu, the close request leaves it as Esc and quits from the main menu
# without waiting there for another choice.
printf 'at 0 1\nkey Enter\nclose\n' >close_in_menu.txt
expect_run "close request in a menu" 0 "" -- "$program" --headless --script close_in_menu.txt
expect_run "unwritable log" 2 "cannot write" -- "$program" --headless --log no/log.txt <quit.txt

# On 320x200 the message area is too low for the title block: its row, computed on
# unsigned 16-bit numbers, lies far below the screen.
expect_run "low message area" 0 "" -- "$program" --headless --script quit.txt --log low.txt -g1,0
grep -qx 'text 251 32770 3     Pondra 1.0' low.txt || fail "title row on 320x200: $(grep Pondra low.txt)"

# A click on the menu's last row chooses Quit; without a mouse the click passes unseen
# and the script runs out in the menu.
printf 'at 0 11\nclick left\n' >click.txt
expect_run "click on Quit" 0 "" -- "$program" --headless --script click.txt
expect_run "no mouse" 3 "script ended while waiting for input" -- "$program" --headless --no-mouse --script click.txt

finish
