#!/usr/bin/env bash
# Makes sure SDL3, SDL3_image and SDL3_mixer are available and prints the
# CMake prefix to build against on its last line of standard output.
#
# Debian 12 has no SDL3 packages, so we build the three libraries from
# Debian's own source packages once per machine and keep the result in a
# cache outside the clone. A machine that already has SDL3 (a newer
# distribution, a user's own build) is used as it is.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

say() { echo "[bootstrap] $*" >&2; }

source "$here/debian.sh"

BUILD_PKGS=(
  build-essential cmake ninja-build pkg-config dpkg-dev
  libx11-dev libxext-dev libxrandr-dev libxcursor-dev libxi-dev libxss-dev
  libxfixes-dev libxtst-dev libxkbcommon-dev libwayland-dev wayland-protocols
  libdecor-0-dev libasound2-dev libpulse-dev libpipewire-0.3-dev libdrm-dev
  libgbm-dev libegl-dev libgl-dev libgles-dev libdbus-1-dev libudev-dev
)
# What the game, its content generator and its tests need on top.
PROJECT_PKGS=(
  libgtest-dev libgmock-dev libbenchmark-dev libcairo2-dev libfreetype-dev
  fonts-dejavu-core g++ make
  xvfb xdotool imagemagick x11-apps desktop-file-utils python3
)

have_system_sdl() {
  pkg-config --exists 'sdl3 >= 3.2.0' 'sdl3-image >= 3.2.0' 'sdl3-mixer >= 3.2.0' 2>/dev/null
}

install_pkgs "${PROJECT_PKGS[@]}" cmake ninja-build pkg-config

if [ "${TORVEL_USE_SYSTEM_SDL:-auto}" != "no" ] && have_system_sdl; then
  say "using the SDL3 libraries installed on this machine"
  echo ""
  exit 0
fi

compat_hash="$( (cat "$here/sdl_compat.h"; echo "$SDL_VER $IMG_VER $MIX_VER"; sed -n '/^build_all()/,$p' "$0") | sha256sum | cut -c1-12)"
cache_root="${TORVEL_SDL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/torvel-glimo}"
prefix="$cache_root/sdl3-$compat_hash"

if [ -f "$prefix/.complete" ]; then
  say "SDL3 prefix cached at $prefix"
  echo "$prefix"
  exit 0
fi

install_pkgs "${BUILD_PKGS[@]}"

# Everything from build_all() to the end of this file is part of the cache key
# (with sdl_compat.h and the pinned versions): a change there, even to a
# message, makes every machine rebuild SDL. Checks and messages belong above.

build_all() {
  local work="$1" jobs
  jobs="$(nproc 2>/dev/null || echo 2)"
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
  # It asks for SDL 3.4 but only needs four small additions, which the
  # compatibility header supplies on top of 3.2.
  sed -i 's/set(SDL_REQUIRED_VERSION 3\.4\.0)/set(SDL_REQUIRED_VERSION 3.2.10)/' "$work/src/libsdl3-mixer/CMakeLists.txt"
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
    -DSDLMIXER_EXAMPLES=OFF -DSDLMIXER_WAVE=ON -DSDLMIXER_VORBIS_STB=ON "${off[@]}" \
    -DCMAKE_C_FLAGS="-I$prefix/include -include $here/sdl_compat.h" >&2
  cmake --build "$work/build/mixer" -j "$jobs" >&2
  cmake --install "$work/build/mixer" >&2
}

say "SDL3 is not cached yet: building it once for this machine (a few minutes)"
mkdir -p "$cache_root"
work="$(mktemp -d "$cache_root/work.XXXXXX")"
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
fetch_sources "$work"
build_all "$work"
touch "$prefix/.complete"
say "SDL3 ready at $prefix"
echo "$prefix"
