#!/usr/bin/env bash
# Makes sure SDL3, SDL3_image and SDL3_mixer are available and prints the
# CMake prefix to build against on its last line of standard output.
#
# Debian 12 has no SDL3 packages, so we build the three libraries from
# Debian's own source packages once per machine and keep the result in a
# cache outside the clone. A machine that already has SDL3 (a newer
# distribution, a user's own build) is used as it is.
#
# usage: bootstrap.sh [--for play|test]
#   play: only what building and running the game needs; test (the default):
#   also what the tests, the benchmarks and the package check need.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/debian.sh"

purpose=test
if [ "${1:-}" = "--for" ]; then
  purpose="${2:-}"
fi
case "$purpose" in
  play|test) ;;
  *) echo "usage: bootstrap.sh [--for play|test]" >&2; exit 2 ;;
esac

say() { echo "[bootstrap] $*" >&2; }

BUILD_PKGS=(
  build-essential cmake ninja-build pkg-config dpkg-dev
  libx11-dev libxext-dev libxrandr-dev libxcursor-dev libxi-dev libxss-dev
  libxfixes-dev libxtst-dev libxkbcommon-dev libwayland-dev wayland-protocols
  libdecor-0-dev libasound2-dev libpulse-dev libpipewire-0.3-dev libdrm-dev
  libgbm-dev libegl-dev libgl-dev libgles-dev libdbus-1-dev libudev-dev
)
# What building the game and its content needs.
PLAY_PKGS=(g++ make cmake ninja-build pkg-config libcairo2-dev libfreetype-dev libvorbis-dev
  fonts-dejavu-core)
# What the tests need on top: the test libraries, the virtual display and its
# tools, clang for the sanitizer build, and the install and package checks.
TEST_PKGS=(
  libgtest-dev libgmock-dev libbenchmark-dev clang
  xvfb xdotool imagemagick python3 desktop-file-utils appstream lintian debootstrap
)


have_system_sdl() {
  [ "${TORVEL_USE_SYSTEM_SDL:-auto}" != "no" ] &&
    pkg-config --exists "sdl3 >= $SDL_MIN" "sdl3-image >= $IMG_MIN" "sdl3-mixer >= $MIX_MIN" 2>/dev/null
}

# Everything from build_all() to the end of this file, with sdl_compat.h, is
# the recipe: a change there, even to a message, makes every machine rebuild
# SDL. The cache folder is keyed by the recipe and the versions it built.
# Checks and messages belong above.
recipe="$( (cat "$here/sdl_compat.h"; sed -n '/^build_all()/,$p' "$0") | sha256sum | cut -c1-12)"
cache_root="${TORVEL_SDL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/torvel-glimo}"

# cached_prefix: the newest complete build of this recipe, whatever versions
# the archive offered when it was made.
cached_prefix() {
  local dir
  for dir in $(ls -dt "$cache_root"/sdl3-*/ 2>/dev/null); do
    dir="${dir%/}"
    if [ -f "$dir/.complete" ] && [ "$(cat "$dir/.recipe" 2>/dev/null)" = "$recipe" ]; then
      echo "$dir"
      return 0
    fi
  done
  return 1
}

wanted=("${PLAY_PKGS[@]}")
[ "$purpose" = test ] && wanted+=("${TEST_PKGS[@]}")
prefix=""
if ! have_system_sdl; then
  if prefix="$(cached_prefix)"; then :; else
    prefix=""
    wanted+=("${BUILD_PKGS[@]}")
  fi
fi
# One round of packages for everything this run needs.
install_pkgs "${wanted[@]}"

if have_system_sdl; then
  say "using the SDL3 libraries installed on this machine"
  echo ""
  exit 0
fi
if [ -n "$prefix" ]; then
  say "SDL3 prefix cached at $prefix ($(cat "$prefix/.versions" 2>/dev/null))"
  echo "$prefix"
  exit 0
fi


build_all() {
  local work="$1" jobs
  jobs="${TORVEL_JOBS:-$(nproc 2>/dev/null || echo 2)}"
  local common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
                -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_PREFIX_PATH="$prefix")

  say "building SDL3"
  cmake -S "$work/src/libsdl3" -B "$work/build/sdl3" "${common[@]}" \
    -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TESTS=OFF -DSDL_EXAMPLES=OFF \
    -DSDL_TEST_LIBRARY=OFF -DSDL_INSTALL_DOCS=OFF >&2
  cmake --build "$work/build/sdl3" -j "$jobs" >&2
  cmake --install "$work/build/sdl3" >&2

  say "building SDL3_image"
  cmake -S "$work/src/libsdl3-image" -B "$work/build/image" "${common[@]}" \
    -DBUILD_SHARED_LIBS=ON -DSDLIMAGE_VENDORED=OFF -DSDLIMAGE_BACKEND_STB=ON \
    -DSDLIMAGE_AVIF=OFF -DSDLIMAGE_JXL=OFF -DSDLIMAGE_TIF=OFF -DSDLIMAGE_WEBP=OFF \
    -DSDLIMAGE_SAMPLES=OFF -DSDLIMAGE_TESTS=OFF -DSDLIMAGE_DEPS_SHARED=OFF >&2
  cmake --build "$work/build/image" -j "$jobs" >&2
  cmake --install "$work/build/image" >&2

  say "building SDL3_mixer"
  # Over SDL 3.2 it asks for 3.4 but only needs four small additions, which
  # the compatibility header supplies.
  local compat=()
  if [ "$USE_COMPAT" = 1 ]; then
    sed -i "s/set(SDL_REQUIRED_VERSION 3\.4\.0)/set(SDL_REQUIRED_VERSION $(upstream_of "$SDL_TAKEN"))/" \
      "$work/src/libsdl3-mixer/CMakeLists.txt"
    compat=(-DCMAKE_C_FLAGS="-I$prefix/include -include $here/sdl_compat.h")
  fi
  local off=()
  local opt
  for opt in $(grep -oE 'SDLMIXER_[A-Z0-9_]+' "$work/src/libsdl3-mixer/CMakeLists.txt" | sort -u); do
    case "$opt" in
      SDLMIXER_WAVE|SDLMIXER_VORBIS|SDLMIXER_VORBIS_STB) ;;
      SDLMIXER_FLAC|SDLMIXER_GME|SDLMIXER_MOD|SDLMIXER_MP3|SDLMIXER_MIDI|SDLMIXER_OPUS|SDLMIXER_WAVPACK|\
      SDLMIXER_MOD_XMP|SDLMIXER_MIDI_FLUIDSYNTH|SDLMIXER_MIDI_TIMIDITY|SDLMIXER_FLAC_LIBFLAC|\
      SDLMIXER_FLAC_DRFLAC|SDLMIXER_MP3_MPG123|SDLMIXER_MP3_DRMP3|SDLMIXER_VORBIS_TREMOR|\
      SDLMIXER_VORBIS_VORBISFILE|SDLMIXER_AIFF|SDLMIXER_VOC|SDLMIXER_AU|SDLMIXER_SINEWAVE|SDLMIXER_RAW)
        off+=("-D$opt=OFF") ;;
    esac
  done
  cmake -S "$work/src/libsdl3-mixer" -B "$work/build/mixer" "${common[@]}" \
    -DBUILD_SHARED_LIBS=ON -DSDLMIXER_VENDORED=OFF -DSDLMIXER_SAMPLES=OFF -DSDLMIXER_TESTS=OFF \
    -DSDLMIXER_EXAMPLES=OFF -DSDLMIXER_WAVE=ON -DSDLMIXER_VORBIS_STB=ON "${off[@]}" "${compat[@]}" >&2
  cmake --build "$work/build/mixer" -j "$jobs" >&2
  cmake --install "$work/build/mixer" >&2
}

say "SDL3 is not cached yet: building it once for this machine (a few minutes)"
mkdir -p "$cache_root"
work="$(mktemp -d "$cache_root/work.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fetch_sources "$work"
prefix="$cache_root/sdl3-$(echo "$recipe $SDL_TAKEN $IMG_TAKEN $MIX_TAKEN $USE_COMPAT" | sha256sum | cut -c1-12)"
rm -rf "$prefix"
build_all "$work"
echo "$recipe" >"$prefix/.recipe"
echo "libsdl3 $SDL_TAKEN, libsdl3-image $IMG_TAKEN, libsdl3-mixer $MIX_TAKEN, compatibility header $([ "$USE_COMPAT" = 1 ] && echo used || echo not needed)" >"$prefix/.versions"
touch "$prefix/.complete"
say "SDL3 ready at $prefix"
echo "$prefix"
