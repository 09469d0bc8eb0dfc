#!/usr/bin/env bash
# Installs the built game as an administrator and as a user would, and plays
# each install to its start screen on a virtual X server as a second, real
# user (an account of its own: its own uid, its own home):
#   1. root installs into a system prefix; the user starts it, and progress an
#      earlier version kept in the old place is moved once into the player folder;
#   2. the same again with the build's SDL cache hidden, as after clearing ~/.cache;
#   3. the user installs into ~/.local (where the data folder and the old
#      player folder were the same folder) and starts it;
# and checks that nothing is written into either prefix and that uninstalling
# from the install manifest leaves nothing but the player's own progress.
#
# usage: install_test.sh BUILD_DIR WORK_DIR      (as root; skipped otherwise)
set -euo pipefail

build="$(cd "$1" && pwd)"
mkdir -p "$2"
work="$(cd "$2" && pwd)"
step_timeout="${TORVEL_E2E_STEP_TIMEOUT:-90}"
started=$SECONDS

say() { echo "install test: $*" >&2; }
fail() { say "FAILED: $*"; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb.sh"

if [ "$(id -u)" -ne 0 ]; then
  say "skipped: only root can add the second user and install into a system prefix"
  exit 77
fi
for tool in Xvfb xdotool runuser useradd userdel readelf desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing; tools/bootstrap/bootstrap.sh installs it"
done

rm -rf "$work"
mkdir -p "$work"
app_id="$(sed -n 's/^StartupWMClass=//p' "$build/install/"*.desktop)"
[ -n "$app_id" ] || fail "the desktop entry names no StartupWMClass"
# Unique per run: several clones may test on one machine at the same time.
tag="$$"
user="tgtest$tag"
prefix="/opt/torvel-glimo-test-$tag"
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$prefix"
  if id "$user" >/dev/null 2>&1; then userdel -r "$user" 2>/dev/null || true; fi
  rm -f "$build/install_manifest.txt"
  return 0
}
trap cleanup EXIT

# useradd takes a lock on the account files; another clone's test may hold it.
for attempt in 1 2 3 4 5 6 7 8 9 10; do
  useradd --create-home --shell /bin/sh "$user" 2>"$work/useradd.log" && break
  [ "$attempt" -lt 10 ] || { cat "$work/useradd.log" >&2; fail "could not add the user $user"; }
  sleep 1
done
home="$(getent passwd "$user" | cut -d: -f6)"
[ "$(stat -c %u "$home")" != 0 ] || fail "the second user's home belongs to root"

xvfb_start "$work" "$step_timeout"
display="$xvfb_display"

# as_user COMMAND...: runs as the second user in a clean login environment.
user_env=(runuser -u "$user" -- env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$home" USER="$user" LANG=C.UTF-8
          DISPLAY="$display" SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0)
as_user() { "${user_env[@]}" "$@"; }

# play LAUNCHER NAME [WRAPPER...]: the user starts the game until its start
# screen is shown, then ends it the way the desktop ends a program.
play() {
  local launcher="$1" name="$2"; shift 2
  local log="$work/$name.log"
  "$@" "${user_env[@]}" "$launcher" >"$log" 2>&1 &
  game_pid=$!
  local deadline=$((SECONDS + step_timeout))
  until grep -q -F "BackgroundCache done backgrounds/init" "$log"; do
    kill -0 "$game_pid" 2>/dev/null || { tail -n 20 "$log" >&2; fail "$name: the game ended early"; }
    [ "$SECONDS" -lt "$deadline" ] || fail "$name: the game showed no start screen"
    sleep 0.2
  done
  grep -q -F "[WindowDebug] window icon set from Content/window/icon.png" "$log" || fail "$name: the window has no icon"
  # The desktop files the window under its entry by this class.
  DISPLAY="$display" xdotool search --class "^$app_id\$" >/dev/null || fail "$name: no window of the class $app_id"
  # The game itself is asked to end; runuser then ends with its exit code.
  local game
  game="$(pgrep -u "$user" -x TorvelGlimo)" || fail "$name: no game process of $user"
  kill -TERM $game
  local rc=0
  wait "$game_pid" || rc=$?
  game_pid=""
  [ "$rc" -eq 0 ] || fail "$name: the game ended with exit code $rc"
  say "$name: the start screen was shown"
}

# snapshot DIR: every file and folder under DIR with its size and time.
snapshot() { find "$1" -path '*/torvel-glimo/players' -prune -o -printf '%p %y %s %T@\n' | sort; }

# uninstall MANIFEST PREFIX: removes what the manifest lists, then the folders
# the install left empty.
uninstall() {
  xargs -d '\n' rm -f -- <"$1"
  find "$2" -depth -type d -empty -delete 2>/dev/null || true
}

check_install() {
  local p="$1" f
  for f in bin/torvel-glimo libexec/torvel-glimo/TorvelGlimo lib/torvel-glimo/sdl/libSDL3.so.0 \
           share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
           share/icons/hicolor/48x48/apps/torvel-glimo.png share/icons/hicolor/256x256/apps/torvel-glimo.png \
           share/icons/hicolor/scalable/apps/torvel-glimo.svg share/man/man6/torvel-glimo.6.gz \
           share/doc/torvel-glimo/copyright share/torvel-glimo/Content/icons/pad.png share/torvel-glimo/worlds/world001.txt; do
    [ -e "$p/$f" ] || fail "$f is not installed in $p"
  done
  desktop-file-validate "$p/share/applications/$app_id.desktop" || fail "the desktop entry is not valid"
  appstreamcli validate --no-net "$p/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log" >&2; fail "the AppStream metainfo is not valid"; }
  # The game finds its libraries beside itself, nowhere else.
  local runpath
  runpath="$(readelf -d "$p/libexec/torvel-glimo/TorvelGlimo" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')"
  case "$runpath" in
    '$ORIGIN/../../lib/torvel-glimo/sdl') ;;
    *) fail "the installed game's runpath is '$runpath', not beside the game" ;;
  esac
  as_user ldd "$p/libexec/torvel-glimo/TorvelGlimo" >"$work/ldd.log" 2>&1 || true
  grep -q "not found" "$work/ldd.log" && { cat "$work/ldd.log" >&2; fail "the user cannot load the game's libraries"; }
  local lib sdl
  for lib in libSDL3.so.0 libSDL3_image.so.0 libSDL3_mixer.so.0; do
    sdl="$(awk -v lib="$lib" '$1 == lib { print $3 }' "$work/ldd.log")"
    [ "$(readlink -f "$sdl")" = "$p/lib/torvel-glimo/sdl/$lib" ] || { cat "$work/ldd.log" >&2; fail "$lib is not loaded from the install"; }
  done
  return 0
}

# 1. Root installs into a system prefix; the second user plays it.
cmake --install "$build" --prefix "$prefix" >"$work/install-system.log"
cp "$build/install_manifest.txt" "$work/manifest-system.txt"
check_install "$prefix"
grep -rqs -e "$build" -e "/root" "$prefix/bin" "$prefix/share/applications" "$prefix/share/metainfo" &&
  fail "the launcher or the desktop files name the build tree or root's home"

as_user "$prefix/bin/torvel-glimo" --version >"$work/version.txt" || fail "--version failed"
grep -q "^torvel-glimo [0-9]" "$work/version.txt" || fail "--version names no version"
grep -q -F "$home/.local/share/torvel-glimo/players/.xelo_isolated_storage" "$work/version.txt" ||
  fail "--version does not say where the player's data is kept"
as_user "$prefix/bin/torvel-glimo" --help >"$work/help.txt" || fail "--help failed"
grep -q -F "$prefix/share/torvel-glimo" "$work/help.txt" || fail "--help does not name the game's data"
rc=0
as_user "$prefix/bin/torvel-glimo" --fullscreen >/dev/null 2>&1 || rc=$?
[ "$rc" -eq 2 ] || fail "an unknown option ended with $rc, not 2"
# No display at all: a clear message and exit code 1, not a crash.
rc=0
as_user env -u DISPLAY "$prefix/bin/torvel-glimo" >"$work/no-display.log" 2>&1 || rc=$?
[ "$rc" -eq 1 ] || fail "without a display the game ended with exit code $rc"
grep -q -F "TorvelGlimo: fatal exception in main: SDL video subsystem initialization failed" "$work/no-display.log" ||
  fail "without a display the game did not say why it ended"

# Progress kept where an earlier version kept it, beside links to the data.
old="$home/.local/share/torvel-glimo"
as_user mkdir -p "$old/.xelo_isolated_storage"
head -c 640 /dev/urandom >"$work/old-progress"
install -o "$user" -m 644 "$work/old-progress" "$old/.xelo_isolated_storage/TorvelGlimo"
as_user ln -s "$prefix/share/torvel-glimo/Content" "$old/Content"

before="$(snapshot "$prefix")"
play "$prefix/bin/torvel-glimo" system-prefix
players="$old/players"
cmp -s "$work/old-progress" "$players/.xelo_isolated_storage/TorvelGlimo" || fail "the earlier progress was not moved"
[ ! -e "$old/.xelo_isolated_storage" ] && [ ! -e "$old/Content" ] || fail "the old player folder was left behind"
grep -q -F "moved the players' progress from $old/.xelo_isolated_storage" "$work/system-prefix.log" ||
  fail "the move of the progress was not logged"
[ "$(stat -c %U "$players/.xelo_isolated_storage")" = "$user" ] || fail "the player folder does not belong to the user"
[ "$(readlink -f "$players/Content")" = "$prefix/share/torvel-glimo/Content" ] || fail "the player folder's Content points elsewhere"

# 2. The build's SDL cache hidden under an empty folder, as after clearing it.
cache_libs="$(readelf -d "$build/game/TorvelGlimo" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p' | tr ':' '\n' | grep -m1 / || true)"
if [ -z "$cache_libs" ]; then
  say "the build links the system's SDL: no cache to clear"
elif unshare -m true 2>/dev/null; then
  cache_prefix="$(dirname "$cache_libs")"
  play "$prefix/bin/torvel-glimo" cleared-cache unshare -m sh -c 'mount -t tmpfs none "$0" && exec "$@"' "$cache_prefix"
else
  say "cannot hide the SDL cache here (no private mounts); the second user cannot read it either"
fi
[ "$before" = "$(snapshot "$prefix")" ] || fail "playing wrote into the system prefix"
uninstall "$work/manifest-system.txt" "$prefix"
[ ! -e "$prefix" ] || { find "$prefix" >&2; fail "uninstalling left files in $prefix"; }

# 3. The user installs into ~/.local. The build tree is root's; only the
# manifest the install writes there is handed to the user, when the user can
# read the tree and the SDL it was built with (root's own cache is not).
local_prefix="$home/.local"
user_install() {
  if as_user test -r "$build/cmake_install.cmake" -a -r "${cache_libs:-/}"; then
    : >"$build/install_manifest.txt"
    chown "$user" "$build/install_manifest.txt"
    as_user cmake --install "$build" --prefix "$local_prefix" >>"$work/install-local.log" 2>&1 ||
      { tail -n 5 "$work/install-local.log" >&2; fail "the user's install into ~/.local failed"; }
  else
    say "the user cannot read the build tree or its SDL here; root installs into the user's ~/.local for them"
    cmake --install "$build" --prefix "$local_prefix" >>"$work/install-local.log"
    chown -R "$user:" "$local_prefix"
  fi
  cp "$build/install_manifest.txt" "$work/manifest-local.txt"
  rm -f "$build/install_manifest.txt"
}
user_install
check_install "$local_prefix"
before="$(snapshot "$local_prefix")"
play "$local_prefix/bin/torvel-glimo" local-prefix
[ "$before" = "$(snapshot "$local_prefix")" ] || fail "playing wrote into ~/.local outside the player folder"
cmp -s "$work/old-progress" "$players/.xelo_isolated_storage/TorvelGlimo" || fail "the player's progress was not kept"
[ "$(readlink -f "$players/Content")" = "$local_prefix/share/torvel-glimo/Content" ] || fail "the links do not follow the new install"
# Installing again over a played install (an update) works.
user_install
uninstall "$work/manifest-local.txt" "$local_prefix"
left="$(find "$local_prefix" -path "$players" -prune -o -type f -print)"
[ -z "$left" ] || { echo "$left" >&2; fail "uninstalling left files in ~/.local"; }
[ -e "$players/.xelo_isolated_storage/TorvelGlimo" ] || fail "uninstalling removed the player's progress"

say "passed in $((SECONDS - started)) s"
