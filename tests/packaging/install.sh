#!/usr/bin/env bash
# make install into a DESTDIR, as a packager runs it: exactly the listed files land under
# the prefix, the installed program runs and opens the picture it is given, the manual
# page, desktop entry and file type pass their checkers, and make uninstall takes every
# file away again. Installs the build folder the program lies in, without building.
set -u
source "$(dirname "$0")/../sessions/lib.bash"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(dirname "$program")
root=$scratch/root
prefix=/usr/local
installed=$root$prefix
cd "$scratch"

expect_run "install" 0 "" -- make -s -C "$source_dir" install-build BUILD="$build_dir" DESTDIR="$root" PREFIX="$prefix"
# pondra.sty goes into TeX's local tree, where TeX finds it, for everyone's install.
style=$root$(kpsewhich -var-value TEXMFLOCAL)/tex/latex/pondra/pondra.sty
files=$(cd "$installed" && find . -type f -o -type l | sed 's|^\./||' | grep -vxF "${style#$installed/}" | sort | tr '\n' ' ')
[ "$files" = "bin/pondra share/applications/pondra.desktop share/doc/pondra/README.md \
share/icons/hicolor/scalable/apps/pondra.svg share/man/man1/pondra.1 share/mime/packages/pondra.xml " ] ||
  fail "installed files: $files"
cmp -s "$style" "$source_dir/tex/pondra.sty" || fail "pondra.sty is not in TeX's local tree: $style"
outside=$(find "$root" -type f ! -path "$installed/*" ! -path "$style")
[ -z "$outside" ] || fail "install wrote outside the prefix and TeX's tree: $outside"

# The installed program: its version, and a session that quits.
expect_run "version" 0 "" -- "$installed/bin/pondra" --version
grep -qxE 'pondra [0-9]+\.[0-9]+(\.[0-9]+)?' "$scratch/out" || fail "version: '$(cat "$scratch/out")'"
expect_run "help" 0 "" -- "$installed/bin/pondra" --help
grep -qF "man pondra" "$scratch/out" || fail "--help does not point at the manual page"
for option in -gD --log --no-mouse --headless --script --screenshot --recompile --options --mode --help --version; do
  grep -qE -- "^ +$option[ [,]" "$scratch/out" || fail "--help does not explain $option"
done

# What the desktop entry runs, "pondra %f", with a picture from a file manager: the
# picture is offered first and Enter loads it. Headless here, so that no display is needed.
exec_line=$(grep '^Exec=' "$installed/share/applications/pondra.desktop")
[ "$exec_line" = "Exec=pondra %f" ] || fail "desktop entry: $exec_line"
printf '\\unitlength 1mm\r\n\\begin{picture}(50,50)\r\n\\put(10,10){\\makebox(0,0)[lb]{opened}}\r\n\\end{picture}\r\n' \
  >"$scratch/drawing.pic"
# Enter loads the picture; it is saved again as a copy (the name proposed deleted first),
# and the program quits.
{
  printf 'key Enter\nat 0 8\nkey Enter\n'
  proposal=$scratch/drawing.pic
  for ((i = 0; i < ${#proposal}; i++)); do printf 'key Delete\n'; done
  printf 'type copy.pic\nkey Enter\nat 0 11\nkey Enter\n'
} >"$scratch/script.txt"
expect_run "open a picture" 0 "" -- timeout 20 "$installed/bin/pondra" --headless --script "$scratch/script.txt" \
  "$scratch/drawing.pic"
grep -qF '{opened}' "$scratch/copy.pic" 2>/dev/null || fail "open a picture: the picture was not loaded"

# The manual page renders without a warning and is found under the prefix.
page=$installed/share/man/man1/pondra.1
warnings=$(groff -ww -man -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff: $warnings"
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man: $warnings"
[ "$(MANPATH=$installed/share/man man -w pondra 2>/dev/null)" = "$page" ] || fail "man does not find pondra(1)"
for section in SYNOPSIS MENUS "OUTPUT MODES" "OPTIONS FILE" "BATCH RECOMPILE" "HEADLESS MODE" "EXIT STATUS" FILES; do
  grep -qxF ".SH \"$section\"" "$page" || grep -qxF ".SH $section" "$page" || fail "manual page: no section $section"
done

# The desktop entry, its icon and the file type it opens.
expect_run "desktop entry" 0 "" -- desktop-file-validate "$installed/share/applications/pondra.desktop"
[ -s "$scratch/out" ] && fail "desktop-file-validate: $(cat "$scratch/out")"
grep -qx 'Icon=pondra' "$installed/share/applications/pondra.desktop" || fail "desktop entry: no Icon=pondra"
grep -q '<svg' "$installed/share/icons/hicolor/scalable/apps/pondra.svg" || fail "the icon is no SVG"
mime=$scratch/mime
mkdir -p "$mime/packages" && cp "$installed/share/mime/packages/pondra.xml" "$mime/packages/"
expect_run "file type" 0 "" -- update-mime-database "$mime"
grep -qx 'text/x-pondra-picture' <(sed -n 's/^MimeType=\(.*\);$/\1/p' "$installed/share/applications/pondra.desktop") ||
  fail "desktop entry: not for text/x-pondra-picture"
grep -qF 'text/x-pondra-picture:*.pic' "$mime/globs2" || fail "file type: *.pic is not a Pondra picture"

expect_run "uninstall" 0 "" -- make -s -C "$source_dir" uninstall DESTDIR="$root" PREFIX="$prefix"
left=$(find "$root" -type f -o -type l)
[ -z "$left" ] || fail "uninstall left $left"

# For a prefix of the user's own, pondra.sty goes into the user's TeX tree, and only
# there: the install test runs as root in CI, so an ordinary user is played by HOME and
# a prefix that this user may write.
if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1 && command -v setpriv >/dev/null; then
  home=$scratch/home
  mkdir -p "$home" "$scratch/own" && chown -R nobody "$home" "$scratch/own"
  chmod 755 "$scratch"
  # The build folder is root's: the one file the install writes there is made the user's.
  manifest=$build_dir/install_manifest.txt
  touch "$manifest" && chmod 666 "$manifest"
  as_user() { setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$home" "$@"; }
  own_style=$home/texmf/tex/latex/pondra/pondra.sty
  expect_run "own install" 0 "" -- as_user make -s -C "$source_dir" install-build BUILD="$build_dir" DESTDIR= \
    PREFIX="$scratch/own"
  cmp -s "$own_style" "$source_dir/tex/pondra.sty" || fail "own install: pondra.sty is not in the user's TeX tree"
  expect_run "own uninstall" 0 "" -- as_user make -s -C "$source_dir" uninstall DESTDIR= PREFIX="$scratch/own"
  [ ! -e "$own_style" ] || fail "own uninstall left pondra.sty"
fi

finish
