#!/usr/bin/env bash
# pondra --recompile [--options FILE] [--mode emtex|latex|pict2e|keep] PATTERN...: every
# picture it can read is written anew with the current settings, one line on standard
# output each; anything else is reported on standard error and left exactly as it was.
# Exit 0 when every file was rewritten, 1 when one failed or a pattern matched nothing,
# 2 for a usage error.
set -u
source "$(dirname "$0")/lib.bash"
options=$(cd "$(dirname "$0")/inputs" && pwd)/latex_mode.opt
cd "$scratch"  # no pondra.opt here: the defaults hold unless --options names a file
here=$(pwd -P)

# recompile NAME EXPECTED-EXIT ARGUMENTS...: a batch run that must end within a time; a
# file it waits on forever is a failure too.
recompile() {
  local name=$1 expected=$2
  shift 2
  expect_run "$name" "$expected" "" -- timeout 20 "$program" --recompile "$@"
}

expect_stdout() {
  local name=$1 expected=$2
  [ "$(cat "$scratch/out")" = "$expected" ] || fail "$name: stdout '$(cat "$scratch/out")', expected '$expected'"
}

expect_stderr_line() {
  local name=$1 line=$2
  grep -qxF -- "$line" "$scratch/err" || fail "$name: stderr lacks the line '$line': $(cat "$scratch/err")"
}

same_bytes() {
  cmp -s "$1" "$2" || fail "$3"
}

good_picture() {
  printf '%s\r\n' '%\grade{\off}' '\unitlength 1mm' '\begin{picture}(20,10)' '\put(1,2){\circle{4}}' '\end{picture}'
}

# What the good picture becomes with the default settings: the file's own "%\grade"
# does not count, its unit length stays as it is written, and its box, which the circle
# overhangs, stays the author's.
rewritten_picture() {
  printf '%s\r\n' '%Pondra Options' '%\grade{\on}' '%\emlines{\on}' '%\beziermacro{\off}' '%\reduce{\on}' \
    '%\snapping{\off}' '%\quality{2.00}' '%\graddiff{0.005}' '%\snapasp{1}' '%\zoom{1.00}' \
    '\special{em:linewidth 0.4pt}' '\unitlength 1mm' \
    '\begin{picture}(20.00,10.00)' \
    '\put(1.00,2.00){\circle{4.00}}' '\end{picture}'
}

setup() {
  rm -rf work && mkdir work && cd work
  good_picture >good.pic
  good_picture >second.pic
  printf 'a backup the batch must not touch\r\n' >good.pbk
  # A syntax error in line 3: the size lacks its closing parenthesis.
  printf '\\unitlength 1mm\r\n\\begin{picture}(20,10)\r\n\\put(1,2{\\circle{4}}\r\n\\end{picture}\r\n' >broken.pic
  # Names that match but cannot be read as pictures, whoever runs the test.
  mkdir folder.pic && printf 'inside\n' >folder.pic/content
  mkfifo pipe.pic
  cp good.pbk good.pbk.before && cp broken.pic broken.pic.before
  cd ..
}

check_untouched() {
  local name=$1
  same_bytes work/broken.pic work/broken.pic.before "$name: the broken file was changed"
  same_bytes work/good.pbk work/good.pbk.before "$name: the backup file was changed"
  [ "$(ls -A work/folder.pic)" = content ] && [ "$(cat work/folder.pic/content)" = inside ] ||
    fail "$name: the folder named like a picture was changed"
  [ -p work/pipe.pic ] || fail "$name: the pipe is gone"
  # Nothing half-written is left behind, and no backup is made.
  local names
  names=$(cd work && ls -A | tr '\n' ' ')
  [ "$names" = "broken.pic broken.pic.before folder.pic good.pbk good.pbk.before good.pic pipe.pic second.pic " ] ||
    fail "$name: the folder holds $names"
}

# Good files, a broken one, a folder and a pipe that match the pattern, and a pattern
# that matches nothing: the two pictures are rewritten, the rest is reported or passed.
setup
cd work
recompile "mixed folder" 1 '*.pic' 'missing*.tex'
cd ..
expect_stdout "mixed folder" $'good.pic\nsecond.pic'
expect_stderr_line "mixed folder" 'Line    3: \put(1,2{\circle{4}}'
expect_stderr_line "mixed folder" "$(printf '%19s' '')^"
expect_stderr_line "mixed folder" "')' expected! in $here/work/broken.pic"
grep -qF "missing*.tex" "$scratch/err" || fail "mixed folder: the pattern matching nothing is not named"
same_bytes work/good.pic <(rewritten_picture) "mixed folder: good.pic is not the rewritten picture"
same_bytes work/second.pic <(rewritten_picture) "mixed folder: second.pic is not the rewritten picture"
check_untouched "mixed folder"

# The same names given one by one: the folder and the pipe are reported by name.
setup
recompile "named files" 1 work/folder.pic work/pipe.pic work/good.pic work/broken.pic
expect_stdout "named files" "work/good.pic"
grep -qF "folder.pic" "$scratch/err" || fail "named files: the folder is not reported"
grep -qF "pipe.pic" "$scratch/err" || fail "named files: the pipe is not reported"
expect_stderr_line "named files" "')' expected! in $here/work/broken.pic"
same_bytes work/good.pic <(rewritten_picture) "named files: good.pic is not the rewritten picture"
check_untouched "named files"

# A read-only picture is never replaced, whoever runs the batch (root included): it is
# reported and left as it was, and the other files are still rewritten.
setup
good_picture >work/locked.pic
chmod 444 work/locked.pic
recompile "read-only file" 1 work/locked.pic work/good.pic
expect_stdout "read-only file" "work/good.pic"
grep -qF "locked.pic: the file is read-only" "$scratch/err" || fail "read-only file: not reported: $(cat "$scratch/err")"
same_bytes work/locked.pic <(good_picture) "read-only file: the read-only picture was changed"
[ "$(stat -c %a work/locked.pic)" = 444 ] || fail "read-only file: its permissions changed"
rm -f work/locked.pic

setup
recompile "all good" 0 work/good.pic 'work/sec*.pic'
expect_stdout "all good" $'work/good.pic\nwork/second.pic'
[ -s "$scratch/err" ] && fail "all good: stderr '$(cat "$scratch/err")'"
same_bytes work/second.pic <(rewritten_picture) "all good: second.pic is not the rewritten picture"

recompile "nothing matches" 1 'work/*.tex'
grep -qF "work/*.tex" "$scratch/err" || fail "nothing matches: the pattern is not named"
[ -s "$scratch/out" ] && fail "nothing matches: stdout '$(cat "$scratch/out")'"

# An options file's settings replace the defaults; the file still gives its unit length
# and line thickness.
setup
recompile "options file" 0 --options "$options" work/good.pic
expect_stdout "options file" "work/good.pic"
grep -qxF $'%\\emlines{\\off}\r' work/good.pic || fail "options file: not written in LaTeX mode"
grep -qxF $'%\\beziermacro{\\on}\r' work/good.pic || fail "options file: bezier.sty setting not taken"
grep -qF '\special' work/good.pic && fail "options file: an emTeX special in a LaTeX-mode file"
grep -qxF $'\\unitlength 1mm\r' work/good.pic || fail "options file: the file's unit length was not kept"

# One byte short of a settings record is no options file; nothing is touched.
setup
head -c 483 "$options" >short.opt
recompile "short options file" 2 --options short.opt work/good.pic
grep -qF "short.opt" "$scratch/err" || fail "short options file: not named in '$(cat "$scratch/err")'"
same_bytes work/good.pic <(good_picture) "short options file: good.pic was changed"
[ -s "$scratch/out" ] && fail "short options file: stdout '$(cat "$scratch/out")'"

# --mode overrides the options file's output mode, and only that.
setup
recompile "mode over options" 0 --options "$options" --mode pict2e work/good.pic
grep -qxF $'%\\emlines{\\pict}\r' work/good.pic || fail "mode over options: not written in pict2e mode"
grep -qxF $'%\\beziermacro{\\on}\r' work/good.pic || fail "mode over options: bezier.sty setting not taken"
grep -qF '\special' work/good.pic && fail "mode over options: an emTeX special in a pict2e-mode file"
setup
recompile "mode without options" 0 --mode latex work/good.pic
grep -qxF $'%\\emlines{\\off}\r' work/good.pic || fail "mode without options: not written in LaTeX mode"
setup
recompile "unknown mode" 2 --mode pdf work/good.pic
expect_stderr_line "unknown mode" "pondra: --mode takes emtex, latex, pict2e or keep, not pdf"
recompile "mode without a value" 2 work/good.pic --mode
expect_stderr_line "mode without a value" "pondra: --mode needs a value"
same_bytes work/good.pic <(good_picture) "mode errors: good.pic was changed"

# --mode keep: each file in the mode it came in, whatever mode the settings hold: the one
# its %\emlines line names, else the one its commands call for.
setup
printf '%s\r\n' '\unitlength 1mm' '\begin{picture}(20,10)' '\Line(0,0)(10,5)' '\end{picture}' >work/pict2e.pic
printf '%s\r\n' '\unitlength 1mm' '\begin{picture}(20,10)' '\emline{0}{0}{1}{10}{5}{2}' '\end{picture}' >work/emtex.pic
printf '%s\r\n' '%\emlines{\on}' '\unitlength 1mm' '\begin{picture}(20,10)' '\Line(0,0)(10,5)' '\end{picture}' \
  >work/stated.pic
recompile "keep" 0 --options "$options" --mode keep work/good.pic work/pict2e.pic work/emtex.pic work/stated.pic
for kept in "good.pic:\\off" "pict2e.pic:\\pict" "emtex.pic:\\on" "stated.pic:\\on"; do
  grep -qxF "%\\emlines{${kept#*:}}"$'\r' "work/${kept%%:*}" || fail "keep: ${kept%%:*} not in its own mode"
done
grep -qxF $'%\\beziermacro{\\on}\r' work/pict2e.pic || fail "keep: the options file's other settings not taken"

# Every file starts from the command's settings: a thick emTeX line width, or a unit
# length, read from one file does not reach the next, which is written in the batch as
# it is written alone.
setup
printf '%s\r\n' '\special{em:linewidth 2pt}' '\unitlength 2mm' '\begin{picture}(20,10)' \
  '\emline{0}{0}{1}{10}{5}{2}' '\end{picture}' >work/thick.pic
printf '%s\r\n' '\begin{picture}(20,10)' '\emline{0}{0}{1}{10}{5}{2}' '\end{picture}' >work/plain.pic
cp work/thick.pic work/thick_alone.pic && cp work/plain.pic work/plain_alone.pic
recompile "two files with their own settings" 0 --mode keep work/thick.pic work/plain.pic
recompile "the first alone" 0 --mode keep work/thick_alone.pic
recompile "the second alone" 0 --mode keep work/plain_alone.pic
same_bytes work/thick.pic work/thick_alone.pic "two files: the first differs from its lone rewrite"
same_bytes work/plain.pic work/plain_alone.pic "two files: the second differs from its lone rewrite"
grep -qxF $'\\special{em:linewidth 0.4pt}\r' work/plain.pic || fail "two files: the first file's line width reached the second"

setup
recompile "no patterns" 2
grep -qF "usage:" "$scratch/err" || fail "no patterns: no usage line"
recompile "options without patterns" 2 --options "$options"
recompile "options without a name" 2 work/good.pic --options
same_bytes work/good.pic <(good_picture) "usage errors: good.pic was changed"

# --help and --version are answered wherever they stand, before anything else is read.
for arguments in "--help" "--recompile --help" "--recompile work/good.pic --help" "--headless --colour --help" \
  "--mode pdf --help"; do
  # shellcheck disable=SC2086
  expect_run "help as $arguments" 0 "" -- "$program" $arguments
  grep -qF -- "--recompile [--options FILE] [--mode emtex|latex|pict2e|keep]" "$scratch/out" ||
    fail "$arguments does not show the help"
done
for arguments in "--version" "--recompile --version" "--headless --no-mouse --version"; do
  # shellcheck disable=SC2086
  expect_run "version as $arguments" 0 "" -- "$program" $arguments
  grep -qx "pondra [0-9.]*" "$scratch/out" || fail "$arguments does not show the version"
done
same_bytes work/good.pic <(good_picture) "--help with --recompile: good.pic was changed"

finish
