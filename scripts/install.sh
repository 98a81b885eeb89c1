#!/usr/bin/env bash
# Puts a build of Pondra in PREFIX (under DESTDIR when a package is being made), or takes
# it away again: the program, its manual page, desktop entry, icon, file type and README,
# and the LaTeX package pondra.sty where TeX finds it: in TeX's local tree (TEXMFLOCAL)
# for an install for everyone (as root, through sudo, or into a DESTDIR), in the user's
# own tree (TEXMFHOME) for a prefix of the user's own. Where the user cannot write the
# prefix, the files are copied and removed through sudo, as scripts/install-deps.sh
# installs packages; the build itself stays the user's.
# Usage: scripts/install.sh install BUILD-FOLDER DESTDIR PREFIX
#        scripts/install.sh uninstall DESTDIR PREFIX
set -euo pipefail

# Everything the install rules of CMakeLists.txt put under the prefix; the install test
# checks that it is all, so that uninstall leaves nothing behind.
files=(bin/pondra share/man/man1/pondra.1 share/applications/pondra.desktop
  share/icons/hicolor/scalable/apps/pondra.svg share/mime/packages/pondra.xml share/doc/pondra/README.md)

action=$1
if [ "$action" = install ]; then
  build=$2
  shift
fi
destdir=$2 prefix=$3
root=$destdir$prefix

# The nearest folder that exists decides whether the user may write there.
writable() {
  local folder=$1
  while [ ! -e "$folder" ]; do folder=$(dirname "$folder"); done
  [ -w "$folder" ]
}
privileged=()
# An install for everyone: as root, into a package (DESTDIR), or through sudo below.
everyone=false
if [ "$(id -u)" -eq 0 ] || [ -n "$destdir" ]; then everyone=true; fi
if ! writable "$root" && [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "pondra: cannot write $root; run as root, or choose another PREFIX" >&2
    exit 1
  fi
  echo "pondra: writing $root through sudo" >&2
  privileged=(sudo)
  everyone=true
fi

# The folder of pondra.sty in the TeX tree the install is for; empty without TeX.
texmf=
if command -v kpsewhich >/dev/null 2>&1; then
  if $everyone; then texmf=$(kpsewhich -var-value TEXMFLOCAL); else texmf=$(kpsewhich -var-value TEXMFHOME); fi
fi
style_folder=${texmf:+$texmf/tex/latex/pondra}

# In a live prefix the desktop's caches of applications, file types and icons learn of
# the change; under a DESTDIR the package manager does this on the target system. A
# missing tool is skipped.
refresh() {
  [ -z "$destdir" ] || return 0
  # TeX's local tree is found through its file database; the user's own is searched.
  if [ -n "$style_folder" ] && $everyone && command -v mktexlsr >/dev/null; then
    "${privileged[@]}" mktexlsr "$texmf" >/dev/null 2>&1 || true
  fi
  local share=$prefix/share
  if command -v update-desktop-database >/dev/null && [ -d "$share/applications" ]; then
    "${privileged[@]}" update-desktop-database -q "$share/applications" || true
  fi
  if command -v update-mime-database >/dev/null && [ -d "$share/mime/packages" ]; then
    "${privileged[@]}" update-mime-database "$share/mime" >/dev/null 2>&1 || true
  fi
  if command -v gtk-update-icon-cache >/dev/null && [ -d "$share/icons/hicolor" ]; then
    "${privileged[@]}" gtk-update-icon-cache -q -t -f "$share/icons/hicolor" || true
  fi
}

case $action in
  install)
    "${privileged[@]}" env DESTDIR="$destdir" cmake --install "$build" --prefix "$prefix"
    if [ -n "$style_folder" ]; then
      "${privileged[@]}" install -D -m 644 "$(dirname "$0")/../tex/pondra.sty" "$destdir$style_folder/pondra.sty"
    else
      echo "pondra: no TeX here (kpsewhich is missing); copy tex/pondra.sty beside your documents" >&2
    fi
    ;;
  uninstall)
    "${privileged[@]}" rm -f "${files[@]/#/$root/}"
    "${privileged[@]}" rmdir "$root/share/doc/pondra" 2>/dev/null || true
    if [ -n "$style_folder" ]; then
      "${privileged[@]}" rm -f "$destdir$style_folder/pondra.sty"
      "${privileged[@]}" rmdir "$destdir$style_folder" 2>/dev/null || true
    fi
    ;;
  *)
    echo "usage: $0 install BUILD-FOLDER DESTDIR PREFIX | uninstall DESTDIR PREFIX" >&2
    exit 2
    ;;
esac
refresh
