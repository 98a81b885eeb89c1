#!/usr/bin/env bash
# Pondra's LaTeX package, tex/pondra.sty: one picture of every kind, written in each of
# the three output modes, compiles with \usepackage{pondra} by pdflatex, lualatex,
# xelatex and latex + dvips, and each mode's page shows the pict2e mode's drawing: at
# 100 dpi, all but 2 % of each page's dark pixels lie within two pixels of the other's
# (plain LaTeX draws slopes as staircases and arrowheads and circles from its fonts:
# small shifts, no lost or extra strokes), and so does each engine's page against
# pdflatex's. A picture of 20 000 mixed objects in
# emTeX mode fits pdflatex's default memory. A document with pict2e, color and graphicx
# looks the same with the package as without it.
# Usage: latex_package.sh PONDRA PNG-COMPARE PAGE-COMPARE MIXED-PICTURE
set -u
source "$(dirname "$0")/lib.bash"
page_compare=$(realpath "$3")
mixed_picture=$(realpath "$4")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
cd "$scratch"
require_tools pdflatex lualatex xelatex latex dvips ps2pdf pdftoppm

# renders NAME PICTURE ENGINE [PREAMBLE]: the picture in a document with pondra.sty, as a
# grey page at 100 dpi in NAME.pgm; on failure the reason is in $why.
renders() {
  local name=$1 picture=$2 engine=$3 preamble=${4:-'\usepackage{pondra}'}
  mkdir -p "$name"
  cp "$picture" "$name/picture.tex"
  printf '%s\n' '\documentclass{article}' "$preamble" '\pagestyle{empty}' '\begin{document}' \
    '\input{picture.tex}' '\end{document}' >"$name/document.tex"
  local tex=$engine
  [ "$engine" = dvips ] && tex=latex
  if ! (cd "$name" && "$tex" -interaction=nonstopmode -halt-on-error document.tex >engine.out 2>&1); then
    why="does not compile with $tex: $(grep -A3 '^!' "$name/document.log" | head -6)"
    return 1
  fi
  if [ "$engine" = latex ] || [ "$engine" = dvips ]; then
    (cd "$name" && dvips -q document.dvi -o document.ps && ps2pdf document.ps document.pdf) ||
      { why="dvips or ghostscript failed"; return 1; }
  fi
  pdftoppm -r 100 -gray -singlefile "$name/document.pdf" "$name" || { why="pdftoppm failed"; return 1; }
}

# The drawing of the Draw menu's every-kind session, in each mode.
for mode in emtex latex pict2e; do
  cp "$expected_dir/draw_every_kind.pic" "$mode.pic"
  expect_run "write in $mode mode" 0 "" -- "$program" --recompile --mode "$mode" "$mode.pic"
done
grep -q '^\\emline{' emtex.pic || fail "the emTeX picture has no \\emline"

for engine in pdflatex lualatex xelatex dvips; do
  for mode in pict2e emtex latex; do
    renders "$engine-$mode" "$mode.pic" "$engine" || fail "$mode mode, $engine: $why"
  done
  for mode in emtex latex; do
    "$page_compare" "$engine-$mode.pgm" "$engine-pict2e.pgm" 2 2 >compare.out ||
      fail "$mode mode, $engine: not the pict2e mode's drawing: $(cat compare.out)"
  done
  [ "$engine" = pdflatex ] && continue
  "$page_compare" "$engine-pict2e.pgm" pdflatex-pict2e.pgm 2 2 >compare.out ||
    fail "$engine: not pdflatex's drawing: $(cat compare.out)"
done

# The comparison must be able to fail: a picture moved by two units is another page.
sed 's/^\\begin{picture}(\([^)]*\))/\\begin{picture}(\1)(-2,0)/' pict2e.pic >moved.pic
renders moved moved.pic pdflatex || fail "moved: $why"
"$page_compare" moved.pgm pdflatex-pict2e.pgm 2 2 >/dev/null && fail "a moved picture compares as the same"

# 20 000 mixed objects in emTeX mode, some 109 000 \emline lines: joined into paths, they
# fit in pdflatex's memory beside the picture's other objects.
"$mixed_picture" 20000 emtex large.pic || fail "no large picture"
renders large large.pic pdflatex '\usepackage{pondra}\usepackage[paperwidth=25cm,paperheight=25cm,margin=1cm]{geometry}' ||
  fail "20 000 objects in emTeX mode: $why"
echo "20 000 objects: $(grep -o '[0-9]* words of memory out of [0-9]*' large/document.log)"

# Loaded beside pict2e, color and graphicx, the package changes nothing that they draw.
cp pdflatex-pict2e/document.pdf image.pdf
printf '%s\r\n' '\unitlength 1mm' '\begin{picture}(60,40)' '{\color{red}\Line(0,0)(50,30)}' \
  '\put(10,10){\circle{20}}' "\\put(30,5){\\includegraphics[width=1cm]{$scratch/image.pdf}}" '\end{picture}' \
  >others.tex
others='\usepackage{pict2e}\usepackage{color}\usepackage{graphicx}'
renders without others.tex pdflatex "$others" || fail "without the package: $why"
renders with others.tex pdflatex "$others\\usepackage{pondra}" || fail "with the package: $why"
cmp -s without.pgm with.pgm || fail "the package changes a document that does not use \\emline"

finish
