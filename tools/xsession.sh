# Sourced by the scripts that run the real game on a virtual X server (the
# end-to-end test, the play measurement): one Xvfb, one game at a time, waits
# bounded by TORVEL_STEP_TIMEOUT seconds and keyed on what the game logs.
#
# The caller sets game_dir (the folder of the executable with Content/ and
# worlds/ beside it) and calls xsession_start OUT_DIR once.

xsession_tools="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$xsession_tools/xvfb.sh"
step_timeout="${TORVEL_STEP_TIMEOUT:-90}"
xsession_name="$(basename "$0" .sh)"

for tool in Xvfb xdotool import python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "$xsession_name: $tool is missing; tools/bootstrap/bootstrap.sh installs it" >&2
    exit 1
  fi
done

# The window system's and the GPU driver's own allocations are not the game's;
# the unit tests check the game's memory under the sanitizers.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER

xvfb_pid=""
game_pid=""
xsession_cleanup() {
  if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then kill -9 "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap xsession_cleanup EXIT

log=/dev/null
fail() {
  echo "$xsession_name: FAILED: $*" >&2
  if [ -f "$log" ]; then
    echo "$xsession_name: last lines of $log:" >&2
    grep -v "DrawWaitProgress\|to_logical_position" "$log" | tail -n 40 >&2 || true
  fi
  exit 1
}

# xsession_start OUT_DIR: a virtual display for this script, DISPLAY set.
xsession_start() {
  xsession_out="$1"
  mkdir -p "$xsession_out"
  xvfb_start "$xsession_out" "$step_timeout"
  export DISPLAY="$xvfb_display"
}

# log_count TEXT: how many log lines contain TEXT.
log_count() { grep -c -F -- "$1" "$log" 2>/dev/null || true; }

# wait_log TEXT [COUNT]: until TEXT has been logged COUNT times (default 1).
wait_log() {
  local text="$1" count="${2:-1}" deadline=$((SECONDS + step_timeout))
  while [ "$(log_count "$text")" -lt "$count" ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for \"$text\""
    [ "$SECONDS" -lt "$deadline" ] || fail "no \"$text\" in the log after ${step_timeout}s"
    sleep 0.2
  done
}

# start_game RUN: the game in a fresh working directory OUT_DIR/RUN; sets
# run_dir, log, game_pid and window.
start_game() {
  run_dir="$xsession_out/$1"
  mkdir -p "$run_dir"
  ln -sfn "$game_dir/Content" "$run_dir/Content"
  ln -sfn "$game_dir/worlds" "$run_dir/worlds"
  log="$run_dir/game.log"
  (cd "$run_dir" && exec "$game_dir/TorvelGlimo") >"$log" 2>&1 &
  game_pid=$!
  window="$(timeout "$step_timeout" xdotool search --sync --onlyvisible --name '^Torvel Glimo$' | head -n 1)" ||
    fail "the game window did not appear"
  [ -n "$window" ] || fail "the game window did not appear"
  # Without a window manager nobody gives the window the keyboard.
  xdotool windowfocus --sync "$window"
}

shot() { import -window "$window" "$xsession_out/shots/$1.png" || fail "no screenshot $1"; }

# click X Y: a press held over several updates, as a finger or a mouse does.
click() {
  xdotool mousemove --window "$window" "$1" "$2"
  xdotool mousedown 1
  sleep 0.5
  xdotool mouseup 1
  sleep 0.3
}

# act_until TEXT COUNT COMMAND...: runs the command (a click, a key press) until
# TEXT has been logged COUNT times. On a machine so loaded that a press and its
# release fall between two updates the input is lost, so it is repeated a few
# times before failing.
act_until() {
  local text="$1" count="$2" attempt deadline
  shift 2
  for attempt in 1 2 3; do
    "$@"
    deadline=$((SECONDS + step_timeout / 3))
    while [ "$(log_count "$text")" -lt "$count" ] && [ "$SECONDS" -lt "$deadline" ]; do
      kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for \"$text\""
      sleep 0.2
    done
    [ "$(log_count "$text")" -lt "$count" ] || return 0
    echo "$xsession_name: no \"$text\" after \"$*\" (attempt $attempt); once more" >&2
  done
  fail "no \"$text\" in the log after three times \"$*\""
}

# click_until TEXT [COUNT] X Y
click_until() {
  local text="$1" count=1
  shift
  if [ "$#" -eq 3 ]; then count="$1"; shift; fi
  act_until "$text" "$count" click "$1" "$2"
}

hold() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; }

# close_game: asks the window to close and expects a normal end.
close_game() {
  python3 "$xsession_tools/close_window.py" "$window" || fail "could not ask the window to close"
  local deadline=$((SECONDS + step_timeout))
  while kill -0 "$game_pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the game did not end after its window was closed"
    sleep 0.2
  done
  local rc=0
  wait "$game_pid" || rc=$?
  game_pid=""
  [ "$rc" -eq 0 ] || fail "the game ended with exit code $rc"
  for line in "TorvelGlimo: Run() returned normally" "TorvelGlimo: exiting normally"; do
    [ "$(log_count "$line")" -ge 1 ] || fail "no \"$line\" in the log"
  done
}

# Positions of buttons in the game's initial 800 x 480 window (the play area's
# origin is then (80, 0)), which nothing resizes without a window manager.
button_gamer_b=(55 271)
button_play=(710 370)
button_pause_setup=(400 378)
button_pause_continue=(680 378)
button_setup_return=(724 404)
