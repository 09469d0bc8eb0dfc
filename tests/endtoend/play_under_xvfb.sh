#!/usr/bin/env bash
# Plays the real game as a player would, on a virtual X server: start screen,
# player B, mission 1, walking and jumping, the pause screen, its setup and back, closing
# the window. Then starts it twice more on damaged progress files, which must
# leave the defaults, and once with the keyboard alone and keys of the player's
# own settings file. Screenshots of every screen go to OUT/shots.
#
# usage: play_under_xvfb.sh GAME_DIR OUT_DIR
#   GAME_DIR holds the executable TorvelGlimo with Content/ and worlds/ beside it.
#
# Every wait is bounded (TORVEL_E2E_STEP_TIMEOUT seconds, default 90) and keyed
# on what the game logs rather than on fixed sleeps, so a loaded machine only
# makes it slower (see tools/xsession.sh).
set -euo pipefail

game_dir="$(cd "$1" && pwd)"
out="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export TORVEL_STEP_TIMEOUT="${TORVEL_E2E_STEP_TIMEOUT:-90}"

rm -rf "$out"
mkdir -p "$out/shots"
source "$here/../../tools/xsession.sh"
xsession_start "$out"

progress() { echo "$run_dir/.xelo_isolated_storage/TorvelGlimo"; }
selected_player() { od -An -tu1 -j2 -N1 "$(progress)" | tr -d ' '; }

echo "$xsession_name: first run: a new player plays mission 1" >&2
start_game run1
wait_log "TorvelGlimo: main entered"
wait_log "Game1::LoadContent"
wait_log "GameData::Read loaded=0 selectedGamer=0"
wait_log "BackgroundCache done backgrounds/init"
sleep 1.5 # the pictures come to rest in one second
shot 1-start
[ ! -e "$(progress)" ] || fail "the progress file was written before a player was chosen"

click_until "GameData::Write saved=1 selectedGamer=1" "${button_gamer_b[@]}"
shot 2-player-b
[ "$(stat -c %s "$(progress)")" -eq 640 ] || fail "the progress file is not 640 bytes"
[ "$(selected_player)" = 1 ] || fail "the progress file does not select player B"

click_until "[TitleContainer] Filesystem open succeeded: worlds/world001.txt" "${button_play[@]}"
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

act_until "BackgroundCache done backgrounds/pause" 1 hold Escape 0.3
sleep 1.2 # the hero spins in
shot 5-pause

# The setup reached from the pause screen goes back into the same mission.
click_until "BackgroundCache done backgrounds/setup" "${button_pause_setup[@]}"
sleep 1.5
shot 6-play-setup
click_until "BackgroundCache done backgrounds/decor" 2 "${button_setup_return[@]}"
sleep 0.5

act_until "BackgroundCache done backgrounds/pause" 2 hold Escape 0.3
sleep 1.2
click_until "BackgroundCache done backgrounds/decor" 3 "${button_pause_continue[@]}"
sleep 1
shot 7-resumed
[ "$(log_count "[TitleContainer] Filesystem open succeeded: worlds/world001.txt")" -eq 1 ] ||
  fail "continuing reloaded the mission"

close_game
[ "$(stat -c %s "$(progress)")" -eq 640 ] || fail "the progress file is not 640 bytes at the end"
grep -qx "jump = LeftControl" "$run_dir/.xelo_isolated_storage/Settings.txt" ||
  fail "the first run did not write a settings file with the default keys"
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

echo "$xsession_name: second run: a selected-player byte of 7" >&2
run_dir="$out/run2"
mkdir -p "$run_dir/.xelo_isolated_storage"
cp "$out/run1/.xelo_isolated_storage/TorvelGlimo" "$(progress)"
printf '\007' | dd of="$(progress)" bs=1 seek=2 conv=notrunc status=none
start_game run2
damaged_run 8-damaged-player-byte "GameData::Read loaded=0 selectedGamer=0"
[ "$(log_count "GameData::Read ignored a damaged file: selectedGamer=7")" -ge 1 ] ||
  fail "the damaged selected-player byte was not reported"

# A short file replaces only the bytes it has: here the settings header with
# player B selected; the three players keep their new-game records.
echo "$xsession_name: third run: a progress file of 10 bytes" >&2
run_dir="$out/run3"
mkdir -p "$run_dir/.xelo_isolated_storage"
head -c 10 "$out/run1/.xelo_isolated_storage/TorvelGlimo" >"$(progress)"
start_game run3
damaged_run 9-short-progress-file "GameData::Read loaded=1 selectedGamer=1"

# The keyboard alone, with keys of the player's choosing: Enter on the start screen
# presses the focused Play button, D walks, W jumps; a line the game cannot read is
# named in the log and the rest of the file still counts.
echo "$xsession_name: fourth run: the keyboard alone, keys from the settings file" >&2
run_dir="$out/run4"
mkdir -p "$run_dir/.xelo_isolated_storage"
printf 'right = Right, D\njump = W\nleft = Banana\nmusic_volume = 40\n' >"$run_dir/.xelo_isolated_storage/Settings.txt"
start_game run4
wait_log "Settings.txt line 3: unknown key \"Banana\""
wait_log "BackgroundCache done backgrounds/init"
sleep 1.5
shot 10-keyboard-focus-on-play
act_until "[TitleContainer] Filesystem open succeeded: worlds/world001.txt" 1 hold Return 0.3
wait_log "BackgroundCache done backgrounds/decor"
sleep 1
shot 11-keyboard-mission-1
xdotool keydown d
sleep 1.2
hold w 0.4
sleep 0.8
xdotool keyup d
sleep 0.5
shot 12-keyboard-walked-with-d
if compare -metric AE "$out/shots/11-keyboard-mission-1.png" "$out/shots/12-keyboard-walked-with-d.png" null: 2>/dev/null; then
  fail "the bound keys did not move the hero"
fi
act_until "BackgroundCache done backgrounds/pause" 1 hold Escape 0.3
sleep 1.2
shot 13-keyboard-pause-focus-on-continue
act_until "BackgroundCache done backgrounds/decor" 2 hold space 0.3
close_game
grep -qx "music_volume = 40" "$run_dir/.xelo_isolated_storage/Settings.txt" ||
  fail "the settings file was rewritten"

echo "$xsession_name: passed; screenshots in $out/shots" >&2
