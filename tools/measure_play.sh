#!/usr/bin/env bash
# Measures what the game costs on each presentation path while the hero runs and
# jumps through a busy mission (55, the factory's key: belts, crushers, saws,
# sparks, reached from the map through world 5's hub) under a virtual X server, as a machine without a
# GPU (a virtual X server, a remote desktop) runs it. Rounds are interleaved
# (path A, path B, ..., then again), so that a change in the machine's load
# touches every path alike.
#
# usage: tools/measure_play.sh [--floor] [--rounds N] [--paths "P ..."] [SECONDS]
#   SECONDS    measured seconds per run (default 60), after TORVEL_WARMUP seconds (default 5)
#   --floor    also measures torvel_floor, a window that only clears and presents
#              at the same size and rate, on the same paths: the least any game costs
#   --rounds N runs per path (default 3); the table gives the median of the rounds
#   --paths    among default, framebuffer, accelerated, software-gl
#              (default "default accelerated software-gl"):
#                default      the game's own choice for this machine
#                framebuffer  TORVEL_PRESENTATION=framebuffer
#                accelerated  TORVEL_PRESENTATION=accelerated (SDL's GL renderer)
#                software-gl  SDL's software renderer shown through a GL texture
#                             (SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=1)
#   TORVEL_BUILD_DIR  build folder (default build/release, built as play.sh does)
#
# Per run: CPU cores (process CPU time over wall time, all threads), CPU ms per
# frame, frames per second, resident memory (steady: the median of one sample a
# second; peak: the kernel's high-water mark, loading included), first present
# (ms from exec to the first frame on screen) and the frame-to-frame times
# (median, 99th percentile, largest), from the presents the game records in
# TORVEL_FRAME_TIMES. Lines starting "measure_play:" go to stderr, the table to stdout.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

floor=0
rounds=3
paths="default accelerated software-gl"
seconds=60
while [ "$#" -gt 0 ]; do
  case "$1" in
    --floor) floor=1 ;;
    --rounds) rounds="$2"; shift ;;
    --paths) paths="$2"; shift ;;
    -*) echo "measure_play: unknown option $1" >&2; exit 2 ;;
    *) seconds="$1" ;;
  esac
  shift
done
warmup="${TORVEL_WARMUP:-5}"
build="${TORVEL_BUILD_DIR:-$root/build/release}"
if [ ! -x "$build/game/TorvelGlimo" ] || [ ! -x "$build/tools/measure/torvel_floor" ] ||
   [ ! -x "$build/tools/replay/torvel_replay" ]; then
  configure_and_build "$build" -DCMAKE_BUILD_TYPE=Release -DTORVEL_TESTS=OFF -DTORVEL_BENCHMARKS=OFF
fi
game_dir="$build/game"
source "$root/tools/xsession.sh"
out="$build/measure"
rm -rf "$out"
xsession_start "$out"

# A player who has opened world 5 and its hub up to mission 55: on the map the
# hero stands before world 5's door, and in the hub before the door of 55.
echo "1 0 0" >"$out/still.script"
progress_player=(--doors 52-55,181-184 --lives 9 --last-world 5)

path_env() {
  case "$1" in
    default) ;;
    framebuffer) echo "TORVEL_PRESENTATION=framebuffer" ;;
    accelerated) echo "TORVEL_PRESENTATION=accelerated" ;;
    software-gl) echo "SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=1" ;;
    *) fail "unknown path $1" ;;
  esac
}

ticks_per_second="$(getconf CLK_TCK)"
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
status_kb() { awk -v field="$1:" '$1 == field { print $2 }' "/proc/$game_pid/status"; }

# Runs the hero right and left around the start, jumping, until stopped.
keep_moving() {
  while true; do
    xdotool keydown Right; sleep 0.8; xdotool key Control_L; sleep 0.7; xdotool keyup Right
    xdotool keydown Left; sleep 0.8; xdotool key Control_L; sleep 0.7; xdotool keyup Left
  done
}

# launch NAME PROGRAM ENV...: starts PROGRAM (game or floor) in a fresh folder;
# sets run_dir, log, game_pid, window and exec_ns.
launch() {
  local name="$1" program="$2"
  shift 2
  run_dir="$out/$name"
  mkdir -p "$run_dir/.xelo_isolated_storage"
  ln -sfn "$game_dir/Content" "$run_dir/Content"
  ln -sfn "$game_dir/worlds" "$run_dir/worlds"
  log="$run_dir/game.log"
  local title='^Torvel Glimo$'
  if [ "$program" = game ]; then
    (cd "$run_dir" && "$build/tools/replay/torvel_replay" "${progress_player[@]}" --write-progress \
      "$game_dir/worlds/world050.txt" "$out/still.script" >/dev/null) || fail "no progress file for $name"
    program="$game_dir/TorvelGlimo"
  else
    program="$build/tools/measure/torvel_floor"
    title='^Torvel Glimo floor$'
  fi
  exec_ns="$(date +%s%N)"
  (cd "$run_dir" && exec env "$@" TORVEL_FRAME_TIMES="$run_dir/frames.txt" "$program") >"$log" 2>&1 &
  game_pid=$!
  window="$(timeout "$step_timeout" xdotool search --sync --onlyvisible --name "$title" | head -n 1)" ||
    fail "the window of $name did not appear"
  xdotool windowfocus --sync "$window"
}

# measure NAME: samples the running program for $seconds; prints one result line.
measure() {
  local name="$1" start_ticks start_ns end_ticks end_ns samples=()
  start_ticks="$(cpu_ticks)"
  start_ns="$(date +%s%N)"
  local elapsed=0
  while [ "$elapsed" -lt "$seconds" ]; do
    sleep 1
    elapsed=$((elapsed + 1))
    kill -0 "$game_pid" 2>/dev/null || fail "$name ended during the measurement"
    samples+=("$(status_kb VmRSS)")
  done
  end_ticks="$(cpu_ticks)"
  end_ns="$(date +%s%N)"
  local peak_kb
  peak_kb="$(status_kb VmHWM)"
  local renderer path
  renderer="$(grep -o -m1 'Presentation path: [a-z]* (renderer [a-z0-9]*)' "$log" | sed 's/Presentation path: //' || true)"
  path="${renderer%% *}"
  renderer="$(echo "$renderer" | sed 's/.*renderer \([a-z0-9]*\).*/\1/')"
  python3 - "$run_dir/frames.txt" "$exec_ns" "$start_ns" "$end_ns" "$((end_ticks - start_ticks))" \
    "$ticks_per_second" "$peak_kb" "$name" "${path:-?}/${renderer:-?}" "${samples[@]}" <<'EOF'
import statistics, sys
frames_file, exec_ns, start_ns, end_ns, ticks, hz, peak_kb, name, path = sys.argv[1:10]
samples = [int(s) for s in sys.argv[10:]]
exec_ns, start_ns, end_ns, ticks, hz = int(exec_ns), int(start_ns), int(end_ns), int(ticks), int(hz)
wall, steady = [], []
with open(frames_file) as f:
    for line in f:
        parts = line.split()
        if len(parts) == 2:
            wall.append(int(parts[0])); steady.append(int(parts[1]))
first_ms = (wall[0] - exec_ns) / 1e6 if wall else float("nan")
# The presents inside the measured window, by wall-clock time.
inside = [s for w, s in zip(wall, steady) if start_ns <= w <= end_ns]
seconds = (end_ns - start_ns) / 1e9
cpu = ticks / hz
fps = len(inside) / seconds if seconds > 0 else 0
gaps = sorted((b - a) / 1e6 for a, b in zip(inside, inside[1:]))
def pct(p):
    return gaps[min(len(gaps) - 1, int(round(p / 100 * (len(gaps) - 1))))] if gaps else float("nan")
print(f"{name}\t{path}\t{cpu / seconds:.4f}\t{1000 * cpu / max(1, len(inside)):.2f}\t{fps:.1f}\t"
      f"{statistics.median(samples) / 1024:.1f}\t{int(peak_kb) / 1024:.1f}\t{first_ms:.0f}\t"
      f"{pct(50):.1f}\t{pct(99):.1f}\t{(gaps[-1] if gaps else float('nan')):.1f}\t"
      f"{samples[0] / 1024:.1f}\t{samples[-1] / 1024:.1f}")
EOF
}

stop_program() {
  if [ "$1" = game ]; then
    close_game
  else
    kill -TERM "$game_pid"
    wait "$game_pid" || fail "torvel_floor ended with an error (see $log)"
    game_pid=""
  fi
}

echo "measure_play: mission 55, ${seconds}s per run after ${warmup}s, $rounds round(s), paths: $paths;" \
  "load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores" >&2
results="$out/results.tsv"
: >"$results"
programs="game"
[ "$floor" -eq 0 ] || programs="game floor"
for round in $(seq 1 "$rounds"); do
  for path in $paths; do
    for program in $programs; do
      name="$program-$path-$round"
      # shellcheck disable=SC2046
      launch "$name" "$program" $(path_env "$path")
      mover=""
      if [ "$program" = game ]; then
        wait_log "BackgroundCache done backgrounds/init"
        sleep 0.5
        click_until "Filesystem open succeeded: worlds/world001.txt" "${button_play[@]}"
        act_until "Filesystem open succeeded: worlds/world050.txt" 1 hold Right 3
        act_until "Filesystem open succeeded: worlds/world055.txt" 1 hold Right 2
        keep_moving &
        mover=$!
      fi
      sleep "$warmup"
      result="$(measure "$name")"
      if [ -n "$mover" ]; then
        kill "$mover" 2>/dev/null || true
        wait "$mover" 2>/dev/null || true
        xdotool keyup Right keyup Left 2>/dev/null || true
      fi
      [ "$program" != game ] || import -window "$window" "$out/$name.png" 2>/dev/null || true
      stop_program "$program"
      echo "measure_play: $result" >&2
      echo "$result" >>"$results"
    done
  done
done

# The median of each column over the rounds, per program and path, and the
# game's ratio to the floor on the same path.
python3 - "$results" <<'EOF'
import statistics, sys
rows = [line.rstrip("\n").split("\t") for line in open(sys.argv[1]) if line.strip()]
groups = {}
for row in rows:
    # NAME is PROGRAM-PATH-ROUND, and a path may hold a dash itself.
    program, path = row[0].rsplit("-", 1)[0].split("-", 1)
    groups.setdefault((program, path), []).append(row)
head = ["program", "path asked", "path/renderer", "CPU cores", "CPU ms/frame", "fps", "RSS steady MB",
        "RSS peak MB", "first present ms", "frame median ms", "frame p99 ms", "frame max ms",
        "RSS first s MB", "RSS last s MB", "runs"]
print("| " + " | ".join(head) + " |")
print("|" + "---|" * len(head))
medians = {}
for (program, path), group in groups.items():
    cells = [program, path, group[0][1]]
    values = []
    for col in range(2, 13):
        values.append(statistics.median(float(r[col]) for r in group))
    medians[(program, path)] = values
    cells += [f"{v:.4f}" if i == 0 else f"{v:.2f}" if i == 1 else f"{v:.0f}" if i == 5 else f"{v:.1f}"
              for i, v in enumerate(values)]
    cells.append(str(len(group)))
    print("| " + " | ".join(cells) + " |")
for (program, path), values in medians.items():
    floor = medians.get(("floor", path))
    if program == "game" and floor and floor[0] > 0:
        print(f"game / floor on {path}: {values[0] / floor[0]:.1f} x the CPU, "
              f"{values[4] / floor[4]:.1f} x the steady memory")
EOF
