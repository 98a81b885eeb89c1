#!/usr/bin/env bash
# The recovery file as a user meets it after a crash: headless runs that draw a line in a
# picture and then end by SIGTERM, by SIGKILL after the autosave, or at the end of their
# script; the next start offers the picture, "y" brings it back as Save writes it and
# "n" puts it aside. Two editors at once keep to their own files. A run that is still
# going reads its script from a pipe, so that it waits where a user would.
set -u
source "$(dirname "$0")/lib.bash"
inputs=$(cd "$(dirname "$0")" && pwd)/inputs
cp "$inputs/every_kind.pic" "$scratch"
cd "$scratch"
rec="$scratch/rec"

# The picture loaded from the command line (Enter at its name), and in DRAW (Enter at
# the first entry) a line beside its objects (Line, row 5), unsaved.
draw='key Enter
key Enter
at 0 5
key Enter
at 330 117
click left
at 420 117
click left
key Esc
key Esc
'
save_as() { printf 'at 0 8\nkey Enter\n'; for ((i = 0; i < 80; i++)); do printf 'key Delete\n'; done; printf 'type %s\nkey Enter\n' "$1"; }
quit='key Esc
key Enter
'
# await FILE: waits up to ten seconds for the file.
await() {
  local tries
  for ((tries = 0; tries < 100; tries++)); do
    [ -e "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
offered() { grep -c '^text .*Recover unsaved picture \[y/n\]?' "$1" 2>/dev/null || true; }
pictures() { find "$rec" -maxdepth 1 -name 'recovery-*.pic' | wc -l; }

# start NAME LINES...: a run reading its script from a pipe, which stays open; it has
# taken every line in when the screenshot of the last line is there.
start() {
  local name=$1
  shift
  mkfifo "$name.fifo"
  "$program" --headless --recovery-dir "$rec" --script "$name.fifo" --log "$name.log" every_kind.pic \
    >"$name.out" 2>&1 &
  eval "${name}_pid=$!"
  exec {fd}>"$name.fifo"
  eval "${name}_fd=$fd"
  printf '%sscreenshot %s/%s.png\n' "$*" "$scratch" "$name" >&"$fd"
  await "$name.png" || fail "$name: the run did not take in its script"
}
# ended NAME: whether the run ended by itself, with status 0, within ten seconds; it is
# killed when it did not.
ended() {
  local pid tries
  eval "pid=\$${1}_pid"
  for ((tries = 0; tries < 100; tries++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && kill -KILL "$pid"
  wait "$pid" 2>/dev/null
}
# stop NAME SIGNAL: ends the run by the signal; its exit status is then in $stopped.
stop() {
  local pid
  eval "pid=\$${1}_pid"
  kill "-$2" "$pid"
  stopped=0
  wait "$pid" 2>/dev/null || stopped=$?
}

# Without --recovery-dir a headless run keeps no file; neither does --recompile.
printf '%swait 30000\n%skey y\n' "$draw" "$quit" >no_dir.txt
expect_run "no recovery folder" 0 "" -- "$program" --headless --script no_dir.txt every_kind.pic
[ -e "$XDG_STATE_HOME" ] && fail "a headless run without --recovery-dir made $XDG_STATE_HOME"
expect_run "recompile" 0 "" -- "$program" --recompile every_kind.pic
[ -e "$XDG_STATE_HOME" ] && fail "--recompile made $XDG_STATE_HOME"

# What Save writes for the picture with the line: the recovered picture must match it.
{ printf '%s' "$draw"; save_as direct.pic; printf '%s' "$quit"; } >direct.txt
expect_run "save directly" 0 "" -- "$program" --headless --recovery-dir "$rec" --script direct.txt every_kind.pic
[ "$(pictures)" -eq 0 ] || fail "Save and Quit left a recovery file"
[ -z "$(find "$rec" -name '*.lock')" ] || fail "Quit left its lock"

# The autosave: not 20 seconds after the change, by 30.
start early "${draw}wait 20000
"
[ "$(pictures)" -eq 0 ] || fail "the recovery file was written before 20 seconds"
printf 'wait 10000\nscreenshot %s/late.png\n' "$scratch" >&"$early_fd"
await late.png || fail "early: the run did not take in its wait"
[ "$(pictures)" -eq 1 ] || fail "no recovery file 30 seconds after the change"

# A second editor while the first one runs: the first one's file is not offered.
start second $'key Esc\n'
[ "$(offered second.log)" -eq 0 ] || fail "the second editor offered the first one's file"
printf '%s' "$quit" >&"$second_fd"
ended second || fail "the second editor did not quit: $(tail -3 second.log)"

# SIGKILL after the autosave leaves the file; the next start offers it, with the
# picture's name, and "n" puts it aside into old/, where it stays.
stop early KILL
[ "$stopped" -eq 137 ] || fail "SIGKILL did not end the first editor"
printf 'key n\n%s' "$quit" >decline.txt
expect_run "decline" 0 "" -- "$program" --headless --recovery-dir "$rec" --script decline.txt --log decline.log
[ "$(offered decline.log)" -eq 1 ] || fail "the file of a killed run was not offered"
grep -q 'every_kind.pic' decline.log || fail "the offer does not name the picture"
[ "$(pictures)" -eq 0 ] || fail "n left the file to be offered again"
[ "$(find "$rec/old" -name 'recovery-*.pic' | wc -l)" -eq 1 ] || fail "n did not keep the file in old/"
expect_run "after declining" 0 "" -- "$program" --headless --recovery-dir "$rec" --script decline.txt --log again.log
[ "$(offered again.log)" -eq 0 ] || fail "a file put aside was offered again"

# SIGTERM writes the file at once and ends; "y" brings the picture back under its own
# name, unsaved, and it saves as Save wrote it directly.
start term "$draw"
stop term TERM
[ "$stopped" -eq 143 ] || fail "SIGTERM did not end the editor with status 143"
[ "$(pictures)" -eq 1 ] || fail "SIGTERM left no recovery file"
# Save takes the name it proposes, the picture's own, and overwrites the file.
printf 'key y\nat 0 8\nkey Enter\nkey Enter\nkey y\n%s' "$quit" >recover.txt
expect_run "recover" 0 "" -- "$program" --headless --recovery-dir "$rec" --script recover.txt --log recover.log
grep -q 'Overwrite \[y/n\]?' recover.log || fail "Save did not propose the picture's own name"
cmp -s direct.pic every_kind.pic || fail "the recovered picture differs: $(diff direct.pic every_kind.pic | head -5)"
[ "$(pictures)" -eq 0 ] || fail "recovering and saving left a recovery file"
cp "$inputs/every_kind.pic" .

# Recovered and quit without saving: Quit asks, as for any unsaved picture.
start hup "$draw"
stop hup HUP
[ "$stopped" -eq 129 ] || fail "SIGHUP did not end the editor with status 129"
printf 'key y\nkey Esc\nkey Enter\nkey y\n' >unsaved.txt
expect_run "recover and quit" 0 "" -- "$program" --headless --recovery-dir "$rec" --script unsaved.txt --log unsaved.log
grep -q 'Quit anyway \[y/n\]?' unsaved.log || fail "a recovered picture counts as saved"

# The end of a script is no Quit: the file stays for the next start.
printf '%swait 30000\n' "$draw" >ended.txt
expect_run "script ends" 3 "script ended while waiting for input" -- \
  "$program" --headless --recovery-dir "$rec" --script ended.txt every_kind.pic
[ "$(pictures)" -eq 1 ] || fail "the end of the script removed the recovery file"

finish
