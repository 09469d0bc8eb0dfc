#!/usr/bin/env bash
# Prints the share of one CPU core the game uses and its peak memory while it
# plays mission 1 under a virtual X server, as the player's machine would run it.
#
# usage: tools/measure_play.sh [SECONDS]   (default 60 s of play after a warm-up)
#   TORVEL_BUILD_DIR  build folder (default build/release, built as play.sh does)
#   TORVEL_RENDER_DRIVER  an SDL render driver to use instead of SDL's default
#   TORVEL_WARMUP     seconds of play before measuring (default 5)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
seconds="${1:-60}"
warmup="${TORVEL_WARMUP:-5}"
build="${TORVEL_BUILD_DIR:-$root/build/release}"
if [ ! -x "$build/game/TorvelGlimo" ]; then
  configure_and_build "$build" -DCMAKE_BUILD_TYPE=Release -DTORVEL_TESTS=OFF -DTORVEL_BENCHMARKS=OFF
fi
game_dir="$build/game"
source "$root/tools/xsession.sh"
if [ -n "${TORVEL_RENDER_DRIVER:-}" ]; then
  export SDL_RENDER_DRIVER="$TORVEL_RENDER_DRIVER"
fi
rm -rf "$build/measure"
xsession_start "$build/measure"

start_game play
wait_log "BackgroundCache done backgrounds/init"
sleep 1.5
click_until "[TitleContainer] Filesystem open succeeded: worlds/world001.txt" "${button_play[@]}"
wait_log "BackgroundCache done backgrounds/decor"
renderer="$(grep -o -m1 'SDL_Renderer uses [A-Za-z0-9]*' "$log" | sed 's/SDL_Renderer uses //' || true)"
sleep "$warmup"

ticks_per_second="$(getconf CLK_TCK)"
# Process CPU time (all threads) in clock ticks: user + system.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
status_mb() { awk -v field="$1:" '$1 == field { printf "%.1f", $2 / 1024 }' "/proc/$game_pid/status"; }

start_ticks="$(cpu_ticks)"
start_ns="$(date +%s%N)"
echo "measure_play: renderer ${renderer:-unknown}; measuring ${seconds}s of mission 1 after ${warmup}s" >&2
elapsed=0
while [ "$elapsed" -lt "$seconds" ]; do
  step=$(( seconds - elapsed < 10 ? seconds - elapsed : 10 ))
  sleep "$step"
  elapsed=$((elapsed + step))
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the measurement"
  echo "measure_play: t=${elapsed}s resident $(status_mb VmRSS) MB" >&2
done
end_ticks="$(cpu_ticks)"
end_ns="$(date +%s%N)"
peak="$(status_mb VmHWM)"
share="$(awk -v t=$((end_ticks - start_ticks)) -v hz="$ticks_per_second" -v ns=$((end_ns - start_ns)) \
  'BEGIN { printf "%.3f", (t / hz) / (ns / 1e9) }')"
close_game

echo "cpu share of one core: $share"
echo "peak memory: $peak MB"
