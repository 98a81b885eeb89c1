# Helpers for the session scripts: a scratch folder and checks that name what failed.
# Sourced, not run; the scripts take the program's path as their first argument.

program=$(realpath "${1:?usage: $0 PATH-TO-PONDRA [PATH-TO-PNG-COMPARE]}")
png_compare=${2:+$(realpath "$2")}
expected_dir=$(cd "$(dirname "$0")" && pwd)/expected
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The user's own options and recovery files are never those of whoever runs the tests.
export XDG_CONFIG_HOME="$scratch/config"
export XDG_STATE_HOME="$scratch/state"
# TeX finds the package Pondra ships, tex/pondra.sty, as after an install.
TEXINPUTS="$(cd "$(dirname "$0")/../../tex" && pwd):${TEXINPUTS:-}"
export TEXINPUTS
failures=0

# require_tools TOOL...: ends the script when a tool is missing (make test installs them).
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed; make test installs it" >&2; exit 1; }
  done
}

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# expect_run NAME EXPECTED-EXIT STDERR-SUBSTRING -- COMMAND...  (standard input is the caller's)
expect_run() {
  local name=$1 expected=$2 message=$3
  shift 4
  local status=0
  "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
  if [ "$status" -ne "$expected" ]; then
    fail "$name: exit $status, expected $expected; stderr: $(cat "$scratch/err")"
  elif [ -n "$message" ] && ! grep -qF -- "$message" "$scratch/err" "$scratch/out"; then
    fail "$name: output lacks '$message'; stderr: $(cat "$scratch/err")"
  fi
}

# The width and height of a PNG file, from its header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }'
}

# expect_screen NAME ACTUAL.png EXPECTED-NAME: the screenshot equals the checked-in one,
# pixel for pixel; with PONDRA_UPDATE_GOLDEN=1 the checked-in one is rewritten, which
# under CI (CI=true) is an error instead.
expect_screen() {
  local name=$1 actual=$2 expected="$expected_dir/$3"
  if [ "${PONDRA_UPDATE_GOLDEN:-0}" = 1 ] && [ "${CI:-}" = true ]; then
    fail "$name: PONDRA_UPDATE_GOLDEN=1 under CI=true: goldens are compared there, never rewritten"
  elif [ "${PONDRA_UPDATE_GOLDEN:-0}" = 1 ]; then
    cp "$actual" "$expected"
    return
  fi
  "$png_compare" "$actual" "$expected" 2>"$scratch/compare" || fail "$name: $(cat "$scratch/compare")"
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}
