#!/usr/bin/env bash
# Makes the Debian package from the build, checks it with lintian, and installs
# it into a clean Debian 12 root as a player's machine would get it: apt-get
# takes its dependencies from the archive, a player who is not root starts the
# game to its start screen on a virtual X server, and removing the package
# (with what it pulled in) leaves nothing of it behind.
#
# The clean root is made once with debootstrap, from the mirror this machine's
# apt uses, and kept as an archive in the cache (keyed by what made it); every
# run unpacks a fresh copy.
#
# usage: package_test.sh BUILD_DIR WORK_DIR
#   TORVEL_SKIP_PACKAGE=1 skips it, as do a machine that cannot make a root
#   (not root, no debootstrap, no mirror, no private mounts) -- each with a line.
set -euo pipefail

build="$(cd "$1" && pwd)"
mkdir -p "$2"
work="$(cd "$2" && pwd)"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
step_timeout="${TORVEL_E2E_STEP_TIMEOUT:-90}"
started=$SECONDS
suite=bookworm

say() { echo "package test: $*" >&2; }
fail() { say "FAILED: $*"; exit 1; }
source "$here/../../tools/xvfb.sh"
skip() { say "skipped: $*"; exit 77; }

[ "${TORVEL_SKIP_PACKAGE:-0}" != "1" ] || skip "TORVEL_SKIP_PACKAGE=1"
[ "$(id -u)" -eq 0 ] || skip "only root can make and enter a Debian root"
for tool in debootstrap lintian cpack dpkg-deb chroot Xvfb; do
  command -v "$tool" >/dev/null || skip "$tool is missing (tools/bootstrap/bootstrap.sh installs it)"
done
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
[ -r "$keyring" ] || skip "no Debian archive keyring at $keyring to check the root's packages with"
source "$here/../../tools/bootstrap/mirror.sh"
mirror="$(debian_mirror)"
[ -n "$mirror" ] || skip "this machine's apt configuration names no Debian mirror"

rm -rf "$work"
mkdir -p "$work"
root="$work/root"
mounted=()
xvfb_pid=""
cleanup() {
  local m
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  for m in "${mounted[@]}"; do umount -l "$m" 2>/dev/null || true; done
  # Only once nothing is mounted inside may the copy go.
  if ! grep -q -F " $root/" /proc/mounts; then rm -rf "$root"; fi
  return 0
}
trap cleanup EXIT

# --- The package and lintian -------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 ||
  { tail -n 30 "$work/cpack.log" >&2; fail "cpack could not make the package"; }
deb="$(ls "$work"/pkg/torvel-glimo_*_*.deb)"
say "made $(basename "$deb"): $(du -k "$deb" | cut -f1) KiB, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"
dpkg-deb -f "$deb" Depends | grep -q "libc6" || fail "the package's Depends names no libraries from dpkg-shlibdeps"
# lintian refuses to run as root only in its advice; its findings are what count.
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log" >&2; fail "lintian reports errors"; }
grep -v "running with root privileges" "$work/lintian.log" | sed 's/^/package test: lintian: /' >&2 || true

# --- A clean Debian 12 root ----------------------------------------------------
recipe="debootstrap --variant=minbase $suite $mirror (amd64); unpacked per run"
key="$(echo "$recipe" | sha256sum | cut -c1-12)"
cache="${TORVEL_ROOT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/torvel-glimo}"
image="$cache/debian-$suite-$key.tar"
if [ ! -f "$image" ]; then
  say "no clean $suite root cached yet: making one with debootstrap (about a minute)"
  mkdir -p "$cache"
  fresh="$(mktemp -d "$work/debootstrap.XXXXXX")"
  if ! debootstrap --variant=minbase --keyring="$keyring" "$suite" "$fresh" "$mirror" >"$work/debootstrap.log" 2>&1; then
    tail -n 15 "$work/debootstrap.log" >&2
    rm -rf "$fresh"
    skip "debootstrap could not make a $suite root here (see above)"
  fi
  # mktemp made the folder for root alone; a root's / is open to all.
  chmod 755 "$fresh"
  tar -C "$fresh" --numeric-owner -cf "$image.partial" .
  mv "$image.partial" "$image"
  rm -rf "$fresh"
fi
mkdir -p "$root"
tar -C "$root" --numeric-owner -xf "$image"
chmod 755 "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc" 2>"$work/mount.log" || skip "cannot mount /proc in the root: $(cat "$work/mount.log")"
mounted=("$root/proc")

# The game draws on an X server of this machine, reached through its socket.
xvfb_start "$work" "$step_timeout"
display="$xvfb_display"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
mounted=("$root/tmp/.X11-unix" "${mounted[@]}")

in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 "$@"; }
# Everything but what changes by itself (logs, apt's and dpkg's books, homes).
files_of_root() {
  in_root find / -xdev \( -path /proc -o -path /dev -o -path /sys -o -path /run -o -path /tmp -o -path /var/tmp \
    -o -path /var/log -o -path /var/cache -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /home \) -prune \
    -o -print | sort
}

in_root apt-get update -q >"$work/apt-update.log" 2>&1 || { tail -n 15 "$work/apt-update.log" >&2; fail "apt-get update failed in the root"; }
in_root useradd --create-home --shell /bin/sh player
files_of_root >"$work/files-before.txt"

cp "$deb" "$root/tmp/"
install_started=$SECONDS
in_root apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")" >"$work/apt-install.log" 2>&1 ||
  { tail -n 30 "$work/apt-install.log" >&2; fail "apt-get could not install the package in a clean $suite root"; }
say "installed with its dependencies from the archive in $((SECONDS - install_started)) s"

# The player starts it from the desktop entry's command.
exec_line="$(sed -n 's/^Exec=//p' "$root"/usr/share/applications/*.desktop)"
log="$work/game.log"
in_root runuser -u player -- env -i HOME=/home/player PATH=/usr/local/bin:/usr/bin:/bin:/usr/games LANG=C.UTF-8 \
  DISPLAY="$display" SDL_AUDIODRIVER=dummy $exec_line >"$log" 2>&1 &
runner=$!
deadline=$((SECONDS + step_timeout))
until grep -q -F "BackgroundCache done backgrounds/init" "$log"; do
  kill -0 "$runner" 2>/dev/null || { tail -n 20 "$log" >&2; fail "the packaged game ended early"; }
  [ "$SECONDS" -lt "$deadline" ] || { tail -n 20 "$log" >&2; fail "the packaged game showed no start screen"; }
  sleep 0.2
done
# Only the game whose root is this copy is asked to end.
for pid in $(pgrep -x TorvelGlimo || true); do
  [ "$(readlink "/proc/$pid/root")" = "$root" ] && kill -TERM "$pid"
done
rc=0
wait "$runner" || rc=$?
[ "$rc" -eq 0 ] || fail "the packaged game ended with exit code $rc"
[ "$(readlink "$root/home/player/.local/share/torvel-glimo/players/Content")" = /usr/share/torvel-glimo/Content ] ||
  fail "the player got no player folder linked to the installed data"
say "the packaged game showed its start screen to a player"

in_root apt-get purge -y -q torvel-glimo >"$work/apt-purge.log" 2>&1 || { tail -n 15 "$work/apt-purge.log" >&2; fail "removing the package failed"; }
in_root apt-get autoremove --purge -y -q >>"$work/apt-purge.log" 2>&1 || fail "removing what the package pulled in failed"
files_of_root >"$work/files-after.txt"
if ! diff "$work/files-before.txt" "$work/files-after.txt" >"$work/files.diff"; then
  cat "$work/files.diff" >&2
  fail "removing the package left the root changed"
fi
say "passed in $((SECONDS - started)) s"
