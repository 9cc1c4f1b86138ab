# Sourced by the scripts that drive the real program on a virtual X server:
# the server itself, waiting for windows, typing keys, and the program's end.
# The caller has set -euo pipefail; it uses $pid for the program it started.
# The real window system, whatever the caller's environment asks for.
unset QT_QPA_PLATFORM
work=$(mktemp -d)
# Settings and the kept game go to folders of our own, not the user's.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
pid=
xserver=
cleanup() {
  set +e
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  # The server is waited for, so that its display is free again when we end.
  [ -n "$xserver" ] && kill "$xserver" 2>/dev/null && wait "$xserver" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "$(basename "$0"): $*" >&2
  echo "--- the program's standard error:" >&2
  cat "$work/stderr" >&2 2>/dev/null || true
  echo "--- the X server's log:" >&2
  cat "$work/xvfb.log" >&2 2>/dev/null || true
  exit 1
}

# Waits up to 30 s for a condition given as a command, while the program runs.
wait_until() {
  local what=$1
  shift
  for _ in $(seq 300); do
    if "$@"; then return 0; fi
    [ -z "$pid" ] || kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for $what"
    sleep 0.1
  done
  fail "no $what after 30 s"
}

# A display number of our own, drawn at random away from the low numbers that
# every other server takes first. The server is ready once a client is
# accepted; it must not reset when that client leaves (-noreset), or the
# program that connects next can be refused while it does.
start_x_server() {
  local display
  for _ in $(seq 20); do
    display=$((100 + RANDOM % 800))
    [ -e "/tmp/.X$display-lock" ] && continue
    Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp -noreset 2>"$work/xvfb.log" &
    xserver=$!
    export DISPLAY=:$display
    for _ in $(seq 100); do
      kill -0 "$xserver" 2>/dev/null || break
      xdpyinfo >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    kill "$xserver" 2>/dev/null && wait "$xserver" 2>/dev/null
    xserver=
  done
  fail "no X server would start"
}

window_shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
window_gone() { ! window_shown "$1"; }
# How many visible windows carry exactly this title.
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
# A message box is open over the main window: both carry the program's title.
box_over() { [ "$(windows_named "$1")" -ge 2 ]; }
# Remembers the main window, the only one with this title before any box.
remember_main_window() {
  wait_until "main window" window_shown "$1"
  main_window=$(xdotool search --onlyvisible --name "^$1\$" | head -n 1 || true)
}
keys_to_main_window() { xdotool windowfocus --sync "$main_window" key "$@"; }
# Types keys into the box that carries the main window's title.
keys_to_box() {
  local title=$1 id
  shift
  id=$(xdotool search --onlyvisible --name "^$title\$" | grep -vx "$main_window" | head -n 1 || true)
  [ -n "$id" ] || fail "no box titled $title is open"
  xdotool windowfocus --sync "$id" key "$@"
}

# Types keys into the first visible window with this title (the main window
# when boxes carry the same title).
keys_to() {
  local title=$1 id
  shift
  id=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1 || true)
  [ -n "$id" ] || fail "window $title not found"
  xdotool windowfocus --sync "$id" key "$@"
}
press_escape_on() { keys_to "$1" Escape; }

# Waits up to the given number of tenths of a second (300 unless told) for
# the program to end and leaves its status in $status.
wait_for_end() {
  local tenths=${1:-300}
  for _ in $(seq "$tenths"); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program is still running $((tenths / 10)) s after it was told to end"
  status=0
  wait "$pid" || status=$?
  pid=
}
