#!/usr/bin/env bash
# The README's quick start as a user follows it: a house drawn and saved as house.pic
# (headless, with the keys and clicks the steps name), and the document the README
# shows, read from the README itself, compiled by pdflatex with Pondra's package.
set -u
source "$(dirname "$0")/lib.bash"
readme=$(cd "$(dirname "$0")/../.." && pwd)/README.md
cd "$scratch"
require_tools pdflatex

# The first latex block after "## Quick start", its indentation removed.
awk '/^## Quick start/ { inside = 1 } inside && /^ *```latex/ { block = 1; next }
     block && /^ *```/ { exit } block { sub(/^   /, ""); print }' "$readme" >house.tex
grep -qF '\usepackage{pondra}' house.tex || fail "no document with \\usepackage{pondra} in the quick start"

# Enter opens DRAW; Line (row 5) with the corners; Framebox (row 2) with its two corners
# and no text; Esc leaves DRAW; Save (row 8) as house.pic; Esc and Enter quit.
{
  printf 'key Enter\nat 0 5\nkey Enter\n'
  for corner in '30 300' '30 200' '90 140' '150 200' '150 300' '30 300'; do printf 'at %s\nclick left\n' "$corner"; done
  printf 'key Esc\nat 0 2\nkey Enter\nat 60 270\nclick left\nat 90 240\nclick left\nkey Enter\n'
  printf 'key Esc\nat 0 8\nkey Enter\n'
  proposal="$scratch/*.pic"
  for ((i = 0; i < ${#proposal}; i++)); do printf 'key Delete\n'; done
  printf 'type house.pic\nkey Enter\nkey Esc\nkey Enter\n'
} >script.txt
expect_run "draw and save the house" 0 "" -- "$program" --headless --script script.txt
[ "$(grep -c '^\\emline{' house.pic 2>/dev/null)" -eq 5 ] || fail "house.pic does not hold the five lines drawn"
grep -qF '\framebox' house.pic || fail "house.pic does not hold the window"

pdflatex -interaction=nonstopmode -halt-on-error house.tex >pdflatex.out 2>&1 ||
  fail "the quick start's document does not compile: $(grep -A3 '^!' house.log | head -6)"
grep -q 'Output written on house.pdf (1 page' house.log || fail "the quick start's document has no page"

finish
