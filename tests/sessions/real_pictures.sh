#!/usr/bin/env bash
# Pictures as documents hold them, in inputs/real: the unit lengths, number forms,
# header lines and neighbours that LaTeX authors, pict2e users, gnuplot and fig2dev
# write, one or two of them a file. For each file and each of --mode pict2e and --mode
# keep, the batch command rewrites it, a second rewrite changes no byte, and the
# rewritten picture looks as the original does in the same document.
# Usage: real_pictures.sh PONDRA PNG-COMPARE PAGE-COMPARE MIXED-PICTURE
set -u
source "$(dirname "$0")/lib.bash"
page_compare=$(realpath "$3")
inputs=$(cd "$(dirname "$0")/inputs/real" && pwd)
cd "$scratch"
require_tools pdflatex pdftoppm

# renders NAME PICTURE: the picture \input by a document with the packages such pictures
# are used with, as a grey page at 100 dpi in NAME/page.pgm; on failure the reason is in
# $why.
renders() {
  local name=$1 picture=$2
  mkdir -p "$name"
  cp "$picture" "$name/picture.tex"
  printf '%s\n' '\documentclass{article}' '\usepackage{pict2e}' '\usepackage{color}' '\usepackage{graphicx}' \
    '\pagestyle{empty}' '\begin{document}' '\input{picture.tex}' '\end{document}' >"$name/document.tex"
  if ! (cd "$name" && pdflatex -interaction=nonstopmode -halt-on-error document.tex >engine.out 2>&1); then
    why="does not compile: $(grep -A3 '^!' "$name/document.log" | head -6)"
    return 1
  fi
  pdftoppm -r 100 -gray -singlefile "$name/document.pdf" "$name/page" || { why="pdftoppm failed"; return 1; }
}

# looks_as_original BASE WORK: the picture WORK.first, compiled, shows the page of
# BASE's original, already in BASE-original/page.pgm; on failure the reason is in $why.
# The pages may differ by a pixel or two, not more: in pict2e mode a line or a curve is
# written through its end points rather than as the original's construct (\Line for
# \line(15,-2){30}, the rounded ends of a computed length), so its pixels may land up to
# two away at 100 dpi; a stroke moved, lost or added leaves far more than 2 % of either
# page's dark pixels without a partner.
looks_as_original() {
  local base=$1 work=$2
  renders "$work" "$work.first" || { why="the rewritten picture $why"; return 1; }
  "$page_compare" "$base-original/page.pgm" "$work/page.pgm" 2 2 >compare.out 2>&1 ||
    { why="looks other than the original: $(cat compare.out)"; return 1; }
}

# check FILE MODE: FILE rewritten in MODE is a fixed point of the rewrite and looks as the
# original. The pict2e rewrite comes first; its verdict on the page is kept in $pict2e_page
# (empty when it looked right).
check() {
  local file=$1 mode=$2
  local base
  base=$(basename "$file" .tex)
  local name="$base.tex, --mode $mode" work="$base-$mode"
  local before=$failures
  cp "$file" "$work.tex"
  expect_run "$name: rewrite" 0 "" -- "$program" --recompile --mode "$mode" "$work.tex"
  [ "$failures" -eq "$before" ] || return
  cp "$work.tex" "$work.first"
  expect_run "$name: second rewrite" 0 "" -- "$program" --recompile --mode "$mode" "$work.tex"
  cmp -s "$work.first" "$work.tex" ||
    fail "$name: the second rewrite differs: $(diff "$work.first" "$work.tex" | tr -d '\r' | head -6)"
  # Most keep rewrites differ from the pict2e one in the mode's comment line alone: the
  # same page, not compiled twice.
  if [ "$mode" != pict2e ] && [ -f "$base-pict2e.first" ] &&
    cmp -s <(grep -v '^%\\emlines' "$work.first") <(grep -v '^%\\emlines' "$base-pict2e.first"); then
    [ -z "$pict2e_page" ] || fail "$name: as in pict2e mode, $pict2e_page"
    return
  fi
  why=
  looks_as_original "$base" "$work" || fail "$name: $why"
  if [ "$mode" = pict2e ]; then pict2e_page=$why; fi
}

for file in "$inputs"/*.tex; do
  base=$(basename "$file" .tex)
  renders "$base-original" "$file" || { fail "$base.tex: the original $why"; continue; }
  pict2e_page=
  for mode in pict2e keep; do
    check "$file" "$mode"
  done
done

# The comparison must be able to fail: a box moved by two millimetres is another page.
sed 's/\\put(0,0){\\framebox/\\put(2,0){\\framebox/' "$inputs/framed_box.tex" >moved.tex
renders moved moved.tex || fail "moved: $why"
"$page_compare" framed_box-original/page.pgm moved/page.pgm 2 2 >/dev/null && fail "a moved box compares as the same page"

finish
