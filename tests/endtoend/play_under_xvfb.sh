#!/usr/bin/env bash
# Plays the real game as a player would, on a virtual X server: start screen,
# player B, mission 1, walking and jumping, the pause screen and back, closing
# the window. Then starts it twice more on damaged progress files, which must
# leave the defaults. Screenshots of every screen go to OUT/shots.
#
# usage: play_under_xvfb.sh GAME_DIR OUT_DIR
#   GAME_DIR holds the executable TorvelGlimo with Content/ and worlds/ beside it.
#
# Every wait is bounded (TORVEL_E2E_STEP_TIMEOUT seconds, default 90) and keyed
# on what the game logs rather than on fixed sleeps, so a loaded machine only
# makes it slower. The clicks use the button positions of the game's initial
# 800 x 480 window, which nothing resizes under Xvfb without a window manager.
set -euo pipefail

game_dir="$(cd "$1" && pwd)"
out="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
step_timeout="${TORVEL_E2E_STEP_TIMEOUT:-90}"

for tool in Xvfb xdotool import python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "endtoend: $tool is missing; tools/bootstrap/bootstrap.sh installs it" >&2
    exit 1
  fi
done

rm -rf "$out"
mkdir -p "$out/shots"
# The window system's and the GPU driver's own allocations are not the game's;
# the unit tests check the game's memory under the sanitizers.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER

xvfb_pid=""
game_pid=""
cleanup() {
  if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then kill -9 "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

log=/dev/null
fail() {
  echo "endtoend: FAILED: $*" >&2
  if [ -f "$log" ]; then
    echo "endtoend: last lines of $log:" >&2
    grep -v "DrawWaitProgress\|to_logical_position" "$log" | tail -n 40 >&2 || true
  fi
  exit 1
}

# Xvfb chooses a free display and writes its number to descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
xvfb_pid=$!
deadline=$((SECONDS + step_timeout))
until [ -s "$out/display" ]; do
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start (see $out/xvfb.log)"
  [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb gave no display number"
  sleep 0.2
done
export DISPLAY=":$(head -n 1 "$out/display")"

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

# start_game RUN: the game in a fresh working directory OUT/RUN.
start_game() {
  run_dir="$out/$1"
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

shot() { import -window "$window" "$out/shots/$1.png" || fail "no screenshot $1"; }

# click X Y: a press held over several updates, as a finger or a mouse does.
click() {
  xdotool mousemove --window "$window" "$1" "$2"
  xdotool mousedown 1
  sleep 0.4
  xdotool mouseup 1
  sleep 0.3
}

hold() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; }

# close_game: asks the window to close and expects a normal end.
close_game() {
  python3 "$here/close_window.py" "$window" || fail "could not ask the window to close"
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

progress() { echo "$run_dir/.xelo_isolated_storage/TorvelGlimo"; }
selected_player() { od -An -tu1 -j2 -N1 "$(progress)" | tr -d ' '; }

# Positions in the 800 x 480 window (the play area's origin is then (80, 0)).
gamer_b=(55 271)
play=(710 370)
pause_continue=(680 378)

echo "endtoend: first run: a new player plays mission 1" >&2
start_game run1
wait_log "TorvelGlimo: main entered"
wait_log "Game1::LoadContent"
wait_log "GameData::Read loaded=0 selectedGamer=0"
wait_log "BackgroundCache done backgrounds/init"
sleep 1.5 # the pictures come to rest in one second
shot 1-start
[ ! -e "$(progress)" ] || fail "the progress file was written before a player was chosen"

click "${gamer_b[@]}"
wait_log "GameData::Write saved=1 selectedGamer=1"
shot 2-player-b
[ "$(stat -c %s "$(progress)")" -eq 640 ] || fail "the progress file is not 640 bytes"
[ "$(selected_player)" = 1 ] || fail "the progress file does not select player B"

click "${play[@]}"
wait_log "[TitleContainer] Filesystem open succeeded: worlds/world001.txt"
wait_log "BackgroundCache done backgrounds/decor"
sleep 1
shot 3-mission-1

xdotool keydown Right
sleep 1.2
hold Control_L 0.4
sleep 0.8
xdotool keyup Right
hold Left 0.6
sleep 0.5
shot 4-walked-and-jumped
if compare -metric AE "$out/shots/3-mission-1.png" "$out/shots/4-walked-and-jumped.png" null: 2>/dev/null; then
  fail "the play screen did not change while the hero walked"
fi

hold Escape 0.3
wait_log "BackgroundCache done backgrounds/pause"
sleep 1.2 # the hero spins in
shot 5-pause

click "${pause_continue[@]}"
wait_log "BackgroundCache done backgrounds/decor" 2
sleep 1
shot 6-resumed
[ "$(log_count "[TitleContainer] Filesystem open succeeded: worlds/world001.txt")" -eq 1 ] ||
  fail "continuing reloaded the mission"

close_game
[ "$(stat -c %s "$(progress)")" -eq 640 ] || fail "the progress file is not 640 bytes at the end"
[ "$(selected_player)" = 1 ] || fail "the progress file no longer selects player B"

# damaged_run SHOT READ_LINE: the start screen despite the file, which stays as it was.
damaged_run() {
  local expected_size
  expected_size="$(stat -c %s "$(progress)")"
  wait_log "$2"
  wait_log "BackgroundCache done backgrounds/init"
  sleep 1.5
  shot "$1"
  close_game
  [ "$(stat -c %s "$(progress)")" -eq "$expected_size" ] || fail "$1: the damaged file was rewritten"
}

echo "endtoend: second run: a selected-player byte of 7" >&2
run_dir="$out/run2"
mkdir -p "$run_dir/.xelo_isolated_storage"
cp "$out/run1/.xelo_isolated_storage/TorvelGlimo" "$(progress)"
printf '\007' | dd of="$(progress)" bs=1 seek=2 conv=notrunc status=none
start_game run2
damaged_run 7-damaged-player-byte "GameData::Read loaded=0 selectedGamer=0"
[ "$(log_count "GameData::Read ignored a damaged file: selectedGamer=7")" -ge 1 ] ||
  fail "the damaged selected-player byte was not reported"

# A short file replaces only the bytes it has: here the settings header with
# player B selected; the three players keep their new-game records.
echo "endtoend: third run: a progress file of 10 bytes" >&2
run_dir="$out/run3"
mkdir -p "$run_dir/.xelo_isolated_storage"
head -c 10 "$out/run1/.xelo_isolated_storage/TorvelGlimo" >"$(progress)"
start_game run3
damaged_run 8-short-progress-file "GameData::Read loaded=1 selectedGamer=1"

echo "endtoend: passed; screenshots in $out/shots" >&2
