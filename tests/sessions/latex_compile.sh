#!/usr/bin/env bash
# The pictures Pondra writes are LaTeX that a document includes unchanged: each checked-in
# picture file (written by the writer, tests/files/picture_file_test.cpp keeps them
# current) compiles inside a document, and so does what the batch command makes of one
# and what a user drew through the Draw menu (tests/sessions/draw_sessions_test.cpp
# keeps those current).
# emTeX's \emline is a DVI driver's command; for the test it is drawn with pict2e's \Line.
set -u
source "$(dirname "$0")/lib.bash"
fixtures=$(cd "$(dirname "$0")/../files/fixtures" && pwd)
drawn=$(cd "$(dirname "$0")/expected" && pwd)
cd "$scratch"

if ! command -v latex >/dev/null; then
  echo "FAIL: latex is not installed; install texlive-latex-base and texlive-pictures (make test does)" >&2
  exit 1
fi

plain_preamble=''
bezier_preamble='\usepackage{bezier}'
emtex_preamble='\usepackage{pict2e}\def\emline#1#2#3#4#5#6{\put(0,0){\Line(#1,#2)(#4,#5)}}'

# compiles NAME PICTURE-FILE PREAMBLE: the picture inside a document gives a DVI page;
# on failure the reason is in $why.
compiles() {
  local name=$1 picture=$2 preamble=$3
  mkdir -p "$name"
  cp "$picture" "$name/picture.pic"
  printf '%s\n' '\documentclass{article}' "$preamble" '\begin{document}' '\input{picture.pic}' '\end{document}' \
    >"$name/document.tex"
  if ! (cd "$name" && latex -interaction=nonstopmode -halt-on-error document.tex >latex.out 2>&1); then
    why="does not compile: $(grep -A3 '^!' "$name/document.log" | head -8)"
    return 1
  fi
  grep -q 'Output written on document.dvi (1 page' "$name/document.log" || { why="no page written"; return 1; }
}

compile() { compiles "$@" || fail "$1 $why"; }

compile plain "$fixtures/plain.pic" "$plain_preamble"
compile bezier "$fixtures/bezier.pic" "$bezier_preamble"
compile emtex "$fixtures/emtex.pic" "$emtex_preamble"
compile macro "$fixtures/macro.mac" "$plain_preamble"
compile drawn_emtex "$drawn/draw_every_kind.pic" "$emtex_preamble"
compile drawn_plain "$drawn/draw_every_kind_latex.pic" "$plain_preamble"

# The batch command writes with the default settings, which are emTeX's, Bezier curves
# approximated.
cp "$fixtures/plain.pic" rewritten.pic
expect_run "recompile a fixture" 0 "" -- "$program" --recompile rewritten.pic
grep -q '^\\emline{' rewritten.pic || fail "the rewritten picture has no \\emline"
compile rewritten rewritten.pic "$emtex_preamble"

# A picture with an error must fail here, or the checks above prove nothing.
printf '\\begin{picture}(10,10)\r\n\\put(0,0){\\line(7,1){5}}\r\n\\end{picture}\r\n' >broken.pic
compiles broken broken.pic "$plain_preamble" && fail "a bad \\line slope compiled"

finish
