#!/usr/bin/env bash
# Pictures from elsewhere: figures converted by fig2dev (its latex, pict2e and eepic
# outputs of drawings made here) and pictures typed by hand. Each is loaded and saved
# by the batch command; the saved file compiles with the engine and packages of the
# original, its page looks the same pixel for pixel, and a second save changes no byte.
# Each keeps the mode it came in: --mode keep writes what the matching --mode writes,
# and a picture edited in a session is saved in its own mode and still compiles.
set -u
source "$(dirname "$0")/lib.bash"
inputs=$(cd "$(dirname "$0")/inputs/foreign" && pwd)
cd "$scratch"

require_tools fig2dev pdflatex latex dvipdfmx pdftoppm

# fig_drawing SEED CIRCLES: a drawing in xfig's format, the same on every machine: lines,
# arrows, boxes, texts and splines, with circles and ellipses when CIRCLES is 1.
fig_drawing() {
  awk -v seed="$1" -v circles="$2" 'function r(n) { seed = (seed * 16807) % 2147483647; return seed % n }
    BEGIN {
      print "#FIG 3.2"; print "Landscape"; print "Center"; print "Metric"; print "A4"; print "100.00"
      print "Single"; print "-2"; print "1200 2"
      for (i = 0; i < 12; i++) {
        kind = i % (circles ? 6 : 5); x = 300 + r(4800); y = 300 + r(4800)
        if (kind == 0 || kind == 1) {
          print "2 1 0 1 0 7 50 -1 -1 0.000 0 0 -1 " (kind == 1) " 0 2"
          if (kind == 1) print "\t1 1 1.00 60.00 120.00"
          print "\t " x " " y " " (300 + r(4800)) " " (300 + r(4800))
        } else if (kind == 2) {
          w = 300 + r(1500); h = 300 + r(1500)
          print "2 2 0 1 0 7 50 -1 -1 0.000 0 0 -1 0 0 5"
          print "\t " x " " y " " x + w " " y " " x + w " " y + h " " x " " y + h " " x " " y
        } else if (kind == 3) {
          print "4 0 0 50 -1 0 12 0.0000 4 135 480 " x " " y " label" i "\\001"
        } else if (kind == 4) {
          print "3 0 0 1 0 7 50 -1 -1 0.000 0 0 0 3"
          print "\t " x " " y " " (300 + r(4800)) " " (300 + r(4800)) " " (300 + r(4800)) " " (300 + r(4800))
          print "\t 0.000 1.000 0.000"
        } else {
          rx = 100 + r(600); ry = (i % 2) ? rx : 100 + r(600)
          print "1 " ((i % 2) ? 3 : 1) " 0 1 0 7 50 -1 -1 0.000 1 0.0000 " x " " y " " rx " " ry " " x " " y " " x + rx " " y
        }
      }
    }'
}

# renders NAME PICTURE ENGINE PACKAGES: the picture in a document, as a grey page at
# 100 dpi in NAME.pgm (latex output through dvipdfmx); on failure the reason is in $why.
renders() {
  local name=$1 picture=$2 engine=$3 packages=$4
  mkdir -p "$name"
  cp "$picture" "$name/picture.tex"
  printf '%s\n' '\documentclass{article}' "\\usepackage{$packages}" '\pagestyle{empty}' '\begin{document}' \
    '\input{picture.tex}' '\end{document}' >"$name/document.tex"
  if ! (cd "$name" && "$engine" -interaction=nonstopmode -halt-on-error document.tex >engine.out 2>&1); then
    why="does not compile with $engine: $(grep -A3 '^!' "$name/document.log" | head -6)"
    return 1
  fi
  if [ "$engine" = latex ]; then
    (cd "$name" && dvipdfmx -q document.dvi 2>/dev/null) || { why="dvipdfmx failed"; return 1; }
  fi
  pdftoppm -r 100 -gray -singlefile "$name/document.pdf" "$name/page" || { why="pdftoppm failed"; return 1; }
}

# check NAME ORIGINAL ENGINE PACKAGES MODE
check() {
  local name=$1 original=$2 engine=$3 packages=$4 mode=$5
  cp "$original" "$name.pic"
  expect_run "$name: load and save" 0 "" -- "$program" --recompile --mode "$mode" "$name.pic"
  cp "$name.pic" "$name.first"
  expect_run "$name: second save" 0 "" -- "$program" --recompile --mode "$mode" "$name.pic"
  cmp -s "$name.first" "$name.pic" || fail "$name: the second save differs: $(diff "$name.first" "$name.pic" | head -5)"
  cp "$original" "$name.kept"
  expect_run "$name: keep its mode" 0 "" -- "$program" --recompile --mode keep "$name.kept"
  cmp -s "$name.first" "$name.kept" || fail "$name: --mode keep is not --mode $mode: $(diff "$name.first" "$name.kept" | head -4)"
  renders "$name.original" "$original" "$engine" "$packages" || { fail "$name: the original $why"; return; }
  renders "$name.saved" "$name.first" "$engine" "$packages" || { fail "$name: the saved picture $why"; return; }
  local differing
  differing=$(cmp -l "$name.original/page.pgm" "$name.saved/page.pgm" 2>&1 | wc -l)
  [ "$differing" -eq 0 ] || fail "$name: $differing pixels differ from the original's page"
}

for seed in 11 4242; do
  fig_drawing $seed 0 >plain$seed.fig
  fig_drawing $seed 1 >round$seed.fig
  fig2dev -L latex plain$seed.fig >latex$seed.tex 2>/dev/null
  fig2dev -L pict2e round$seed.fig >pict2e$seed.tex 2>/dev/null
  fig2dev -L eepic round$seed.fig >eepic$seed.tex 2>/dev/null
  check "fig2dev latex $seed" latex$seed.tex pdflatex color latex
  check "fig2dev pict2e $seed" pict2e$seed.tex pdflatex pict2e,color pict2e
  check "fig2dev eepic $seed" eepic$seed.tex latex epic,eepic,color latex
done
check "by hand, plain LaTeX" "$inputs/hand_plain.pic" pdflatex color latex
check "by hand, pict2e" "$inputs/hand_pict2e.pic" pdflatex pict2e,color pict2e

# edited NAME ORIGINAL ENGINE PACKAGES MODE-LINE: the picture opened in a session (the
# settings' mode is emTeX, the default), a text drawn into it, saved over itself: it is
# written in the mode it came in and compiles in its own document.
edited() {
  local name=$1 original=$2 engine=$3 packages=$4 line=$5
  mkdir -p "$name" && cp "$original" "$name/edited.tex"
  # Load the named picture; Draw, Text at a point, adjusted as proposed; Save over it; Quit.
  printf '%s\n' 'key Enter' 'at 0 1' 'key Enter' 'at 0 1' 'key Enter' 'at 60 60' 'key Enter' 'type edited' \
    'key Enter' 'key Enter' 'key Enter' 'key Esc' 'at 0 8' 'key Enter' 'key Enter' 'key y' 'at 0 11' 'key Enter' \
    >"$name/script.txt"
  expect_run "$name: edited in a session" 0 "" -- \
    bash -c 'cd "$1" && "$2" --headless --script script.txt edited.tex' _ "$name" "$program"
  grep -qxF "$line"$'\r' "$name/edited.tex" || fail "$name: not saved in its own mode ($line)"
  grep -qF '{edited}' "$name/edited.tex" || fail "$name: the text drawn is not in the file"
  renders "$name.page" "$name/edited.tex" "$engine" "$packages" || fail "$name: the edited picture $why"
}
edited "edited fig2dev latex" latex11.tex pdflatex color '%\emlines{\off}'
edited "edited fig2dev pict2e" pict2e11.tex pdflatex pict2e,color '%\emlines{\pict}'

# The checks above must be able to fail: a picture moved by a unit is not the same page.
sed 's/\\put(20,10)/\\put(21,10)/' "$inputs/hand_plain.pic" >moved.pic
renders moved moved.pic pdflatex color || fail "moved: $why"
cmp -s "by hand, plain LaTeX.original/page.pgm" moved/page.pgm && fail "a moved box renders the same page"

finish
