#!/usr/bin/env bash
# The README's quick start as a user follows it, step by step in its order: a house drawn
# and saved as house.pic (headless, with the keys and clicks the steps name), the
# document the README shows, the package put beside it with the README's own command,
# run in a copy of the sources' folder as make run leaves it, and pdflatex, which finds
# the package there and nowhere else.
set -u
source "$(dirname "$0")/lib.bash"
sources=$(cd "$(dirname "$0")/../.." && pwd)
readme=$sources/README.md
unset TEXINPUTS  # as on a machine where nothing was installed
cd "$scratch"
require_tools pdflatex

# The numbered steps in the README's order: the package comes before the first pdflatex.
steps=$(awk '/^## Quick start/ { inside = 1; next } inside && /^## / { exit }
             inside && /^[0-9]+\. / { step = $0; sub(/\..*/, "", step) }
             inside && /cp tex\/pondra.sty/ { print "package " step }
             inside && /pdflatex house.tex/ { print "pdflatex " step }' "$readme")
package_step=$(echo "$steps" | awk '/^package/ { print $2; exit }')
pdflatex_step=$(echo "$steps" | awk '/^pdflatex/ { print $2; exit }')
[ -n "$package_step" ] && [ -n "$pdflatex_step" ] && [ "$package_step" -lt "$pdflatex_step" ] ||
  fail "the quick start does not put the package beside the document before pdflatex: $steps"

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

# The README's command, where make run leaves the picture: the sources' folder.
mkdir -p tex && cp "$sources/tex/pondra.sty" tex/
command=$(awk '/^## Quick start/ { inside = 1 } inside && /^ *```sh/ { block = 1; next }
               block && /^ *```/ { exit } block { sub(/^ +/, ""); print }' "$readme")
[ "$command" = "cp tex/pondra.sty ." ] || fail "the quick start's command is '$command'"
eval "$command" || fail "the quick start's command failed"

pdflatex -interaction=nonstopmode -halt-on-error house.tex >pdflatex.out 2>&1 ||
  fail "the quick start's document does not compile: $(grep -A3 '^!' house.log | head -6)"
grep -q 'Output written on house.pdf (1 page' house.log || fail "the quick start's document has no page"

finish
