#!/usr/bin/env bash
# The pictures Pondra writes are LaTeX that a document includes unchanged: each checked-in
# picture file (written by the writer, tests/files/picture_file_test.cpp keeps them
# current) compiles inside a document, and so does what the batch command makes of one
# and what a user drew through the Draw menu (tests/sessions/draw_sessions_test.cpp
# keeps those current).
# emTeX's \emline is a DVI driver's command; Pondra's own package, tex/pondra.sty, draws it
# for every engine. Pictures in pict2e mode need nothing but the pict2e package, with
# latex and pdflatex alike.
set -u
source "$(dirname "$0")/lib.bash"
fixtures=$(cd "$(dirname "$0")/../files/fixtures" && pwd)
cd "$scratch"
require_tools latex pdflatex

plain_preamble=''
bezier_preamble='\usepackage{bezier}'
emtex_preamble='\usepackage{pondra}'
pict2e_preamble='\usepackage{pict2e}'

# compiles NAME PICTURE-FILE PREAMBLE [ENGINE [PAGES]]: the picture inside a document
# gives PAGES pages (one unless told), DVI ones from latex (the default) or PDF ones from
# pdflatex; on failure the reason is in $why.
compiles() {
  local name=$1 picture=$2 preamble=$3 engine=${4:-latex} pages=${5:-1 page}
  local output=dvi
  [ "$engine" = pdflatex ] && output=pdf
  mkdir -p "$name"
  cp "$picture" "$name/picture.pic"
  printf '%s\n' '\documentclass{article}' "$preamble" '\begin{document}' '\input{picture.pic}' '\end{document}' \
    >"$name/document.tex"
  if ! (cd "$name" && "$engine" -interaction=nonstopmode -halt-on-error document.tex >latex.out 2>&1); then
    why="does not compile with $engine: $(grep -A3 '^!' "$name/document.log" | head -8)"
    return 1
  fi
  grep -q "Output written on document.$output ($pages" "$name/document.log" || { why="not $pages written"; return 1; }
}

compile() { compiles "$@" || fail "$1 $why"; }

compile plain "$fixtures/plain.pic" "$plain_preamble"
compile bezier "$fixtures/bezier.pic" "$bezier_preamble"
compile emtex "$fixtures/emtex.pic" "$emtex_preamble"
compile macro "$fixtures/macro.mac" "$plain_preamble"
compile drawn_emtex "$expected_dir/draw_every_kind.pic" "$emtex_preamble"
compile drawn_plain "$expected_dir/draw_every_kind_latex.pic" "$plain_preamble"
compile pict2e_latex "$fixtures/pict2e.pic" "$pict2e_preamble" latex
compile pict2e_pdflatex "$fixtures/pict2e.pic" "$pict2e_preamble" pdflatex

# The batch command writes with the default settings, which are emTeX's, Bezier curves
# approximated.
cp "$fixtures/plain.pic" rewritten.pic
expect_run "recompile a fixture" 0 "" -- "$program" --recompile rewritten.pic
grep -q '^\\emline{' rewritten.pic || fail "the rewritten picture has no \\emline"
compile rewritten rewritten.pic "$emtex_preamble"

# mixed_picture COUNT: COUNT objects in 200 x 200 mm, in the forms a user's file may hold
# them; of every ten, three free-slope lines, two boxes, two texts, a circle up to 60 mm
# across and two Bezier curves. The same numbers on every machine.
mixed_picture() {
  awk -v count="$1" 'function r(n) { seed = (seed * 16807) % 2147483647; return seed % n }
    function p() { return sprintf("(%d.%02d,%d.%02d)", r(200), r(100), r(200), r(100)) }
    BEGIN {
      seed = 20261213; ORS = "\r\n"; kinds = "lllbbttcqq"
      print "\\unitlength 1mm"; print "\\begin{picture}(200,200)"
      for (i = 0; i < count; i++) {
        kind = substr(kinds, i % length(kinds) + 1, 1)
        if (kind == "l") { print "%\\emline" p() p(); print "%\\end" }
        else if (kind == "b") printf "\\put%s{\\framebox(%d,%d)[cc]{}}%s", p(), 1 + r(40), 1 + r(40), ORS
        else if (kind == "t") printf "\\put%s{\\makebox(0,0)[lb]{text %d}}%s", p(), i, ORS
        else if (kind == "c") printf "\\put%s{\\circle{%d}}%s", p(), 1 + r(60), ORS
        else print "\\bezier{50}" p() p() p()
      }
      print "\\end{picture}"
    }'
}

# A large mixed drawing fits in TeX's default memory once written for pict2e: nothing in
# the mode grows with an object's size. Taller than the article's text, the picture gets
# a page of its own between two empty ones. (It takes nine tenths of the memory; 30 000
# objects do not fit, nor do 20 000 in a picture small enough to share a page, for
# LaTeX copies a page's content while it looks for marks.)
mixed_picture 20000 >large.pic
expect_run "recompile a large picture for pict2e" 0 "" -- "$program" --recompile --mode pict2e large.pic
grep -q '^\\qbezier(' large.pic || fail "the large picture has no \\qbezier"
grep -q 'multiput' large.pic && fail "the large picture has a staircase in pict2e mode"
compile large_pict2e large.pic "$pict2e_preamble" latex "3 pages"

# A picture with an error must fail here, or the checks above prove nothing.
printf '\\begin{picture}(10,10)\r\n\\put(0,0){\\line(7,1){5}}\r\n\\end{picture}\r\n' >broken.pic
compiles broken broken.pic "$plain_preamble" && fail "a bad \\line slope compiled"

finish
