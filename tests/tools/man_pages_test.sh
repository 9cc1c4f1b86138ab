#!/usr/bin/env bash
# The manual pages format without a single warning from man, and the
# simulator's page describes every option its --help lists.
# Usage: man_pages_test.sh MAN_FOLDER KORDANTH_SIM
set -euo pipefail
folder=$1
sim=$2
status=0
for page in "$folder"/*.6; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$page: $warnings"
    status=1
  fi
done
# Options as --help lists them, at the start of a line after two blanks.
options=$("$sim" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p')
[ -n "$options" ] || { echo "kordanth-sim --help listed no option"; exit 1; }
for option in $options; do
  # In the page every hyphen is written \-.
  written=${option//-/\\-}
  if ! grep -qF -- "$written" "$folder/kordanth-sim.6"; then
    echo "kordanth-sim.6 does not describe $option"
    status=1
  fi
done
exit $status
