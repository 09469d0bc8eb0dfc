#!/usr/bin/env bash
# Starts the real game a few times, each time with one file of its Content
# damaged: a cut sheet, a sound whose header declares no channels, a missing
# picture. Each start must end with exit code 1 and a message naming the file,
# never with a signal and never by hanging.
#
#   damaged_start.sh RUN_DIR WORK_DIR
set -uo pipefail
run_dir="$(cd "$1" && pwd)"
work="$2"
game="$run_dir/TorvelGlimo"
[ -x "$game" ] || { echo "no game at $game"; exit 1; }

# A working directory of its own: worlds and Content as links to the built
# ones, except the one file the case damages.
prepare() {
  rm -rf "$work"
  mkdir -p "$work"
  ln -s "$run_dir/worlds" "$work/worlds"
  (cd "$run_dir" && find Content -type d) | while read -r d; do mkdir -p "$work/$d"; done
  (cd "$run_dir" && find Content -type f) | while read -r f; do ln -s "$run_dir/$f" "$work/$f"; done
}

failures=0
check() {
  local what="$1" file="$2"
  local out="$work/out.txt"
  (cd "$work" && SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
     timeout -k 5 60 "$game" >"$out" 2>&1)
  local rc=$?
  if [ "$rc" -ne 1 ]; then
    echo "FAIL $what: exit code $rc, expected 1"; tail -n 5 "$out"; failures=$((failures + 1)); return
  fi
  local message="Failed to load [a-z]*: Content/$file Error: "
  if ! grep -q "$message" "$out"; then
    echo "FAIL $what: no message naming Content/$file"; tail -n 5 "$out"; failures=$((failures + 1)); return
  fi
  echo "ok   $what: $(grep -m 1 "$message" "$out" | sed 's/.*\(Failed to load\)/\1/')"
}

prepare
rm "$work/Content/icons/glimo.png"
head -c 3000 "$run_dir/Content/icons/glimo.png" >"$work/Content/icons/glimo.png"
check "a cut sheet" "icons/glimo.png"

prepare
rm "$work/Content/sounds/sound017.wav"
cp "$run_dir/Content/sounds/sound017.wav" "$work/Content/sounds/sound017.wav"
# One changed byte: the header now declares no channels.
printf '\000' | dd of="$work/Content/sounds/sound017.wav" bs=1 seek=22 conv=notrunc status=none
check "a sound of no channels" "sounds/sound017.wav"

prepare
rm "$work/Content/icons/pad.png"
check "a missing sheet" "icons/pad.png"

rm -rf "$work"
exit "$failures"
