#!/usr/bin/env bash
# How long each program takes from its start to the New Game dialog on the
# screen, under Xvfb with fresh settings every run; the programs take turns,
# so that a busy moment of the machine falls on both alike.
#   tools/startup_time.sh RUNS PROGRAM...
# Prints each program's median and quartiles in milliseconds.
set -euo pipefail
runs=$1
shift
programs=()
for program in "$@"; do programs+=("$(realpath "$program")"); done
source "$(dirname "$0")/../tests/ui/xvfb_session.sh"
start_x_server

# Milliseconds from the start to the dialog, on one run of a program.
one_run() {
  rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
  local start end
  start=$(date +%s%N)
  "$1" 2>"$work/stderr" &
  pid=$!
  # No pause between looks: each look takes a few milliseconds by itself.
  for _ in $(seq 20000); do
    window_shown "New Game" && break
    kill -0 "$pid" 2>/dev/null || fail "$1 ended before its New Game dialog"
  done
  end=$(date +%s%N)
  kill "$pid" && wait "$pid" 2>/dev/null || true
  pid=
  echo $(((end - start) / 1000000))
}

declare -A times
for _ in $(seq "$runs"); do
  for program in "${programs[@]}"; do
    times[$program]+="$(one_run "$program") "
  done
done
for program in "${programs[@]}"; do
  # shellcheck disable=SC2086 # one number per word
  printf '%s\n' ${times[$program]} | sort -n | awk -v name="$program" \
    '{ t[NR] = $1 } END { printf "%s: median %d ms, quartiles %d..%d ms over %d runs\n",
       name, t[int((NR + 1) / 2)], t[int((NR + 3) / 4)], t[int((3 * NR + 3) / 4)], NR }'
done
