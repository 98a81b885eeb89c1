#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages the build needs that are not there yet.
# Usage: scripts/install-deps.sh PACKAGE...
# With PONDRA_NO_DEPS=1 (packagers), or where there is no dpkg to ask, nothing is
# installed: the note names the packages, and the build says what it lacks.
set -euo pipefail

if [ "${PONDRA_NO_DEPS:-0}" = 1 ]; then
  echo "pondra: PONDRA_NO_DEPS=1, installing nothing; the build uses (as Debian names them): $*" >&2
  exit 0
fi
if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "pondra: no dpkg here, so no packages are installed; install what your system calls: $*" >&2
  exit 0
fi

missing=()
for package in "$@"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "pondra: missing packages: ${missing[*]}; install them by hand (apt-get is not available here)." >&2
  exit 1
fi
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  run=(sudo)
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
  echo "pondra: installing ${missing[*]} through sudo" >&2
  run=(sudo)
else
  echo "pondra: missing packages: ${missing[*]}; run as root or with sudo to install them:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "pondra: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq
"${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
