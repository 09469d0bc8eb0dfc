#!/usr/bin/env bash
# Installs the built game into a temporary prefix and starts it through the
# launcher as two different users would, checking that each gets a data folder
# of their own, that nothing is written into the prefix, and that without a
# display the game ends with exit code 1 and says why.
#
# usage: install_test.sh BUILD_DIR WORK_DIR
set -euo pipefail

build="$(cd "$1" && pwd)"
mkdir -p "$2"
work="$(cd "$2" && pwd)"
timeout_s="${TORVEL_E2E_STEP_TIMEOUT:-90}"
rm -rf "$work"
mkdir -p "$work"
prefix="$work/prefix"

fail() { echo "install test: FAILED: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log"

for f in bin/torvel-glimo libexec/torvel-glimo/TorvelGlimo share/applications/torvel-glimo.desktop \
         share/icons/hicolor/128x128/apps/torvel-glimo.png share/torvel-glimo/Content/icons/pad.png \
         share/torvel-glimo/worlds/world001.txt; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/torvel-glimo" ] || fail "the launcher is not executable"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/torvel-glimo.desktop" || fail "the .desktop file is not valid"
else
  fail "desktop-file-validate is missing; tools/bootstrap/bootstrap.sh installs it"
fi
find "$prefix" -newer "$work/install.log" >"$work/before-run.txt" || true

# start_user HOME XDG_DATA_HOME: runs the launcher headless until the start
# screen is shown, then ends it the way the desktop ends a program.
start_user() {
  local home="$1" xdg="$2" log="$1/game.log"
  mkdir -p "$home"
  env -i PATH="$PATH" HOME="$home" ${xdg:+XDG_DATA_HOME="$xdg"} SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/torvel-glimo" >"$log" 2>&1 &
  local pid=$! deadline=$((SECONDS + timeout_s))
  until grep -q -F "BackgroundCache done backgrounds/init" "$log"; do
    kill -0 "$pid" 2>/dev/null || { tail -n 20 "$log" >&2; fail "the installed game ended early"; }
    [ "$SECONDS" -lt "$deadline" ] || { kill -9 "$pid"; fail "the installed game showed no start screen"; }
    sleep 0.2
  done
  kill -TERM "$pid"
  local rc=0
  wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || fail "the installed game ended with exit code $rc"
}

start_user "$work/home1" ""
start_user "$work/home2" "$work/home2/data"
for data in "$work/home1/.local/share/torvel-glimo" "$work/home2/data/torvel-glimo"; do
  [ -L "$data/Content" ] && [ -L "$data/worlds" ] || fail "$data does not point at the installed data"
  [ "$(readlink -f "$data/Content")" = "$(readlink -f "$prefix/share/torvel-glimo/Content")" ] ||
    fail "$data/Content points elsewhere"
done
# Nothing new under the prefix after the runs.
find "$prefix" -newer "$work/install.log" >"$work/after-run.txt" || true
cmp -s "$work/before-run.txt" "$work/after-run.txt" || fail "running the game wrote into the prefix"

# No display at all: a clear message and exit code 1, not a crash.
rc=0
env -i PATH="$PATH" HOME="$work/home1" ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/torvel-glimo" \
  >"$work/no-display.log" 2>&1 || rc=$?
[ "$rc" -eq 1 ] || fail "without a display the game ended with exit code $rc"
grep -q -F "TorvelGlimo: fatal exception in main: SDL video subsystem initialization failed" "$work/no-display.log" ||
  fail "without a display the game did not say why it ended"

echo "install test: passed" >&2
