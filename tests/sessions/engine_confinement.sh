#!/usr/bin/env bash
# F5's TeX engine as a hostile or unlucky picture meets it: a signal that ends the editor
# while the engine runs, or while a TeX error waits for Enter, leaves neither the engine
# nor its folder behind, headless with and without a recovery folder; kept lines that try
# to write outside the engine's folder (\openout to an absolute path, lualatex's
# \directlua) write nothing there, even where the user's environment allows it; an engine
# that writes without end is stopped by the file-size limit and said so; and the recovery
# folder and its copies are the user's alone under umask 022.
set -u
source "$(dirname "$0")/lib.bash"
cp "$(cd "$(dirname "$0")" && pwd)/inputs/every_kind.pic" "$scratch"
cd "$scratch"
mkdir tmp notes
export TMPDIR=$scratch/tmp
export ENGINE_NOTES=$scratch/notes

# await FILE: waits up to ten seconds for the file.
await() {
  local tries
  for ((tries = 0; tries < 100; tries++)); do
    [ -e "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
# await_line FILE TEXT: waits up to ten seconds for a line of the file ending in TEXT.
await_line() {
  local tries
  for ((tries = 0; tries < 100; tries++)); do
    grep -q -- "$2\$" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}
# gone PID: the process has ended (or is a zombie nobody has collected yet), within five
# seconds.
gone() {
  local tries state
  for ((tries = 0; tries < 50; tries++)); do
    state=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    case $state in *") Z"*) return 0 ;; esac
    sleep 0.1
  done
  return 1
}
previews() { find tmp -maxdepth 1 -name 'pondra-preview-*' | wc -l; }

# The stand-in engines note their process and folder where the test finds them.
cat >slow_engine <<'EOF'
#!/bin/sh
pwd >"$ENGINE_NOTES/folder"
echo $$ >"$ENGINE_NOTES/pid.new" && mv "$ENGINE_NOTES/pid.new" "$ENGINE_NOTES/pid"
exec sleep 60
EOF
cat >failing_engine <<'EOF'
#!/bin/sh
pwd >"$ENGINE_NOTES/folder"
printf '! Undefined control sequence.\nl.3 \\foo\n' >preview.log
exit 1
EOF
cat >endless_engine <<'EOF'
#!/bin/sh
exec dd if=/dev/zero of=endless bs=1M count=100
EOF
chmod +x slow_engine failing_engine endless_engine

# run NAME ENGINE [OPTIONS...]: a headless run whose script comes from a pipe, which stays
# open, with the picture loaded (Enter at its name) and F5 pressed in the MAIN-MENU.
run() {
  local name=$1 engine=$2
  shift 2
  rm -f notes/*
  mkfifo "$name.fifo"
  PONDRA_TEX_ENGINE=$scratch/$engine "$program" --headless --script "$name.fifo" --log "$name.log" "$@" \
    every_kind.pic >"$name.out" 2>&1 &
  pid=$!
  exec {fd}>"$name.fifo"
  printf 'key Enter\nkey ext 63\n' >&"$fd"
}
# stop SIGNAL: ends the run by the signal; its exit status is then in $stopped.
stop() {
  kill "-$1" "$pid"
  stopped=0
  wait "$pid" 2>/dev/null || stopped=$?
  exec {fd}>&-
}

# A signal while the engine runs: the run ends with 128 and the signal's number, and the
# engine and its folder go with it.
for signal in TERM:143 HUP:129; do
  for recovery in "" "--recovery-dir $scratch/rec"; do
    name="${signal%%:*}${recovery:+ with recovery}"
    # shellcheck disable=SC2086
    run "run_${signal%%:*}${recovery:+_rec}" slow_engine $recovery
    await notes/pid || { fail "$name: the engine did not start"; stop KILL; continue; }
    engine=$(cat notes/pid)
    folder=$(cat notes/folder)
    stop "${signal%%:*}"
    [ "$stopped" -eq "${signal##*:}" ] || fail "$name: exit status $stopped, expected ${signal##*:}"
    gone "$engine" || fail "$name: the engine outlived the editor"
    [ -e "$folder" ] && fail "$name: the engine's folder outlived the editor"
  done
done

# A signal while a TeX error waits for Enter: the folder goes too.
run error failing_engine
await_line error.log "Error, ENTER !" || fail "error: the TeX error was not shown"
folder=$(cat notes/folder)
stop TERM
[ "$stopped" -eq 143 ] || fail "error: exit status $stopped, expected 143"
[ -e "$folder" ] && fail "error: the engine's folder outlived the editor"
[ "$(previews)" -eq 0 ] || fail "error: a preview folder is left in $TMPDIR"

# An engine that writes without end is stopped at 64 MiB, and the preview says why.
run endless endless_engine
# The message area shows the cause in rows broken between words.
await_line endless.log " 15 the TeX engine" && await_line endless.log " 15 wrote a file over" &&
  await_line endless.log " 15 64 MiB" || fail "endless: not stopped, or not said"
printf 'key Enter\nkey Esc\nkey Enter\n' >&"$fd"
exec {fd}>&-
wait "$pid" || fail "endless: the run did not end with status 0"
[ "$(previews)" -eq 0 ] || fail "endless: a preview folder is left in $TMPDIR"

# A folder that a run killed outright left behind goes at the next start.
mkdir -p tmp/pondra-preview-4194304-abcdef/inside
printf 'key Esc\nkey Enter\n' >quit.txt
expect_run "left behind" 0 "" -- "$program" --headless --script quit.txt
[ -e tmp/pondra-preview-4194304-abcdef ] && fail "left behind: the folder of a run that is gone was kept"

# Kept lines that write outside the engine's folder, run with an environment that would
# let TeX write anywhere: nothing is written there. The engines are the real ones, under
# their names (which choose their flags), each keeping a copy of its log for the test,
# which shows that the kept lines did run and what TeX made of them.
outside=$scratch/outside
mkdir "$outside" bin
export openout_any=a
picture() {
  printf '%s\r\n' "$1" '\unitlength 1mm' '\begin{picture}(10,10)' '\put(5,5){\circle{4}}' '\end{picture}'
}
picture "\\immediate\\openout15=$outside/openout_written.tex \\immediate\\write15{x}\\immediate\\closeout15" \
  >openout.pic
picture "\\directlua{texio.write_nl('pondra-lua-ran') local f = io.open('$outside/lua_written', 'w') \
if f then f:write('x') f:close() end}" >lua.pic
for engine in pdflatex lualatex; do
  real=$(command -v "$engine") || continue
  printf '#!/bin/sh\n"%s" "$@"\nstatus=$?\ncp preview.log "$ENGINE_NOTES/%s.log"\nexit $status\n' "$real" "$engine" \
    >"bin/$engine"
  chmod +x "bin/$engine"
done
# confined ENGINE PICTURE: the preview of the picture with the engine, to the program's end.
confined() {
  rm -f notes/*
  printf 'key Enter\nkey ext 63\nkey Enter\nkey Esc\nkey Esc\nkey Enter\n' >confined.txt
  PONDRA_TEX_ENGINE=$scratch/bin/$1 timeout 60 "$program" --headless --script confined.txt "$2" >/dev/null 2>&1
}
require_tools pdflatex
confined pdflatex openout.pic
grep -qF "I can't write on file" notes/pdflatex.log || fail "pdflatex: the \\openout was not refused"
[ -e "$outside/openout_written.tex" ] && fail "pdflatex: \\openout wrote outside its folder"
if [ -x bin/lualatex ]; then
  confined lualatex openout.pic
  grep -qF "I can't write on file" notes/lualatex.log || fail "lualatex: the \\openout was not refused"
  [ -e "$outside/openout_written.tex" ] && fail "lualatex: \\openout wrote outside its folder"
  confined lualatex lua.pic
  grep -qF "pondra-lua-ran" notes/lualatex.log || fail "lualatex: the \\directlua line did not run"
  [ -e "$outside/lua_written" ] && fail "lualatex: \\directlua wrote outside its folder"
  # The check can fail: the same picture set by lualatex as a user would run it writes.
  mkdir direct && cp lua.pic direct/picture.tex
  printf '%s\n' '\documentclass{article}' '\begin{document}' '\input{picture.tex}' '\end{document}' >direct/doc.tex
  (cd direct && timeout 60 lualatex -interaction=nonstopmode doc.tex >/dev/null 2>&1)
  [ -e "$outside/lua_written" ] || fail "lualatex alone did not write: the check above proves nothing"
fi

# The recovery folder of Pondra's own is made 0700 and its copies 0600 under umask 022;
# a folder named on the command line is used as it is given, its copies 0600.
umask 022
mkdir -p given
for folder in "$XDG_STATE_HOME/pondra" "$scratch/given"; do
  rm -f notes/*
  mkfifo "perm.fifo"
  "$program" --headless --recovery-dir "$folder" --script perm.fifo every_kind.pic >/dev/null 2>&1 &
  pid=$!
  exec {fd}>perm.fifo
  printf 'key Enter\nkey Enter\nat 0 5\nkey Enter\nat 330 117\nclick left\nat 420 117\nclick left\nkey Esc\nkey Esc\nscreenshot %s/perm.png\n' \
    "$scratch" >&"$fd"
  await perm.png || fail "$folder: the run did not take in its script"
  stop TERM
  rm -f perm.fifo perm.png
  copies=$(find "$folder" -maxdepth 1 -name 'recovery-*' ! -name '*.lock' | wc -l)
  [ "$copies" -eq 2 ] || fail "$folder: $copies recovery files, expected the picture and its name"
  for copy in "$folder"/recovery-*; do
    [ "$(stat -c %a "$copy")" = 600 ] || fail "$copy: mode $(stat -c %a "$copy"), expected 600"
  done
done
[ "$(stat -c %a "$XDG_STATE_HOME/pondra")" = 700 ] || fail "Pondra's recovery folder is not 0700"
[ "$(stat -c %a "$scratch/given")" = 755 ] || fail "a folder named on the command line was changed"

finish
