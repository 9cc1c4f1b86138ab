#!/usr/bin/env bash
# The window program's command line, answered without any display: --help
# lists our options and the toolkit's, --version the version, and a bad
# --seed ends with one line and status 1.
# Usage: command_line_test.sh KORDANTH
set -uo pipefail
program=$1
unset DISPLAY WAYLAND_DISPLAY
status=0
fail() { echo "$1"; status=1; }

help=$("$program" --help 2>/dev/null) || fail "--help ended with status $?"
for option in --seed --version --platform --reverse; do
  grep -q -- "$option" <<<"$help" || fail "--help does not list $option"
done
[ "$("$program" -h 2>/dev/null)" = "$help" ] || fail "-h says something else than --help"

version=$("$program" --version 2>/dev/null) || fail "--version ended with status $?"
[[ "$version" =~ ^kordanth\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"

error=$(QT_QPA_PLATFORM=offscreen "$program" --seed 12x 2>&1 >/dev/null)
code=$?
[ $code -eq 1 ] || fail "a bad --seed ended with status $code"
# Our one line; Qt may add its own notes about the environment.
ours=$(grep '^kordanth:' <<<"$error")
[ "$ours" = "kordanth: --seed wants a whole number from 0 to 4294967295" ] ||
  fail "a bad --seed said '$error'"
exit $status
