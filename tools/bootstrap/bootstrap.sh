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
source "$here/mirror.sh"
source "$here/choose_version.sh"

purpose=test
if [ "${1:-}" = "--for" ]; then
  purpose="${2:-}"
fi
case "$purpose" in
  play|test) ;;
  *) echo "usage: bootstrap.sh [--for play|test]" >&2; exit 2 ;;
esac

# What each library must be at least (upstream, 3.x series), and the Debian
# version last checked with it: taken when still served, else the newest
# served revision or version of the series (see choose_version.sh).
SDL_MIN=3.2.10; SDL_PIN="3.2.10+ds-1"
IMG_MIN=3.2.4;  IMG_PIN="3.2.4+ds-1+deb13u1"
MIX_MIN=3.2.4;  MIX_PIN="3.2.4+ds-1"

say() { echo "[bootstrap] $*" >&2; }

BUILD_PKGS=(
  build-essential cmake ninja-build pkg-config dpkg-dev
  libx11-dev libxext-dev libxrandr-dev libxcursor-dev libxi-dev libxss-dev
  libxfixes-dev libxtst-dev libxkbcommon-dev libwayland-dev wayland-protocols
  libdecor-0-dev libasound2-dev libpulse-dev libpipewire-0.3-dev libdrm-dev
  libgbm-dev libegl-dev libgl-dev libgles-dev libdbus-1-dev libudev-dev
)
# What building the game and its content needs.
PLAY_PKGS=(g++ make cmake ninja-build pkg-config libcairo2-dev libfreetype-dev fonts-dejavu-core)
# What the tests need on top: the test libraries, the virtual display and its
# tools, clang for the sanitizer build, and the install and package checks.
TEST_PKGS=(
  libgtest-dev libgmock-dev libbenchmark-dev clang
  xvfb xdotool imagemagick python3 desktop-file-utils appstream lintian debootstrap
)

missing_pkgs() {
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      echo "$p"
    fi
  done
}

no_apt() {
  [ "${TORVEL_NO_APT:-0}" = "1" ]
}

install_pkgs() {
  local missing
  missing="$(missing_pkgs "$@" | sort -u | tr '\n' ' ')"
  missing="${missing% }"
  [ -z "${missing// /}" ] && return 0
  if no_apt; then
    say "TORVEL_NO_APT=1: not installing these Debian packages, which dpkg does not list: $missing"
    say "the build needs them (or their equivalents installed some other way)"
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    say "these Debian packages are missing: $missing"
    say "install them as root with:"
    say "  apt-get update && apt-get install -y --no-install-recommends $missing"
    if command -v sudo >/dev/null; then
      say "or with sudo:"
      say "  sudo apt-get update && sudo apt-get install -y --no-install-recommends $missing"
    fi
    exit 2
  fi
  say "installing Debian packages: $missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q >&2 || say "apt-get update reported a problem; trying the install anyway"
  # shellcheck disable=SC2086
  apt-get install -y -q --no-install-recommends $missing >&2
}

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

fetch_sources() {
  local work="$1" mirror
  if no_apt; then
    say "SDL3 is neither cached nor installed, and TORVEL_NO_APT=1 forbids fetching its sources with apt-get."
    say "Install SDL3, SDL3_image and SDL3_mixer 3.2 or newer where pkg-config finds them, or unset TORVEL_NO_APT."
    exit 3
  fi
  mirror="$(debian_mirror)"
  if [ -z "$mirror" ]; then
    say "could not find a Debian mirror in this machine's apt configuration"
    exit 3
  fi
  local apt="$work/apt"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/etc/preferences.d"
  {
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror trixie main"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror sid main"
  } >"$apt/sources.list"
  # apt downloads as its unprivileged "_apt" user when it can; that user may
  # not write to the private lists and cache made here, inside the invoking
  # user's cache folder, so the download runs as the user running this script
  # (root, since only root gets this far). Only source packages are fetched
  # and nothing is installed with these options.
  APT_OPTS=(-o "Dir::Etc::sourcelist=$apt/sources.list" -o "Dir::Etc::sourceparts=-"
            -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
            -o "Dir::Etc::preferencesparts=$apt/etc/preferences.d"
            -o "APT::Sandbox::User=root" -q)
  say "reading Debian's source index (trixie and sid)"
  apt-get "${APT_OPTS[@]}" update >&2
  mkdir -p "$work/src"
  local line pkg minimum pinned listing choice ver dsc
  for line in "libsdl3 $SDL_MIN $SDL_PIN SDL_TAKEN" "libsdl3-image $IMG_MIN $IMG_PIN IMG_TAKEN" \
              "libsdl3-mixer $MIX_MIN $MIX_PIN MIX_TAKEN"; do
    read -r pkg minimum pinned var <<<"$line"
    listing="$(apt-cache "${APT_OPTS[@]}" showsrc "$pkg" 2>/dev/null || true)"
    if ! choice="$(choose_version "$pkg" "$minimum" "$pinned" <<<"$listing")"; then
      say "ERROR: $mirror (trixie, sid) serves no source package $pkg to build: $choice"
      say "Raise the versions at the top of $0 to what the archive serves (and check sdl_compat.h)."
      exit 4
    fi
    ver="$(head -n 1 <<<"$choice")"
    say "$pkg: taking $ver ($(tail -n 1 <<<"$choice"))"
    printf -v "$var" '%s' "$ver"
    # apt-get source checks the files against the signed index.
    (cd "$work/src" && apt-get "${APT_OPTS[@]}" source --download-only "$pkg=$ver" >&2)
    dsc="$(ls "$work/src/${pkg}_"*.dsc | head -n1)"
    (cd "$work/src" && dpkg-source -x "$dsc" "$pkg" >&2)
  done
  # SDL3_mixer names the SDL it needs. An SDL that old only lacks what the
  # compatibility header supplies when the line asks for 3.4.0 over 3.2;
  # anything else would build against the wrong expectations, or not at all.
  local mixer_cmake="$work/src/libsdl3-mixer/CMakeLists.txt" needs sdl_up
  needs="$(sed -n 's/^[[:space:]]*set(SDL_REQUIRED_VERSION \([0-9.]*\)).*/\1/p' "$mixer_cmake" | head -n 1)"
  sdl_up="$(upstream_of "$SDL_TAKEN")"
  if [ -z "$needs" ]; then
    say "ERROR: $mixer_cmake names no SDL_REQUIRED_VERSION; cannot tell which SDL it needs"
    exit 5
  elif dpkg --compare-versions "$sdl_up" ge "$needs"; then
    USE_COMPAT=0
    say "SDL3 $sdl_up meets SDL3_mixer's own line ($needs): no compatibility header"
  elif [ "$needs" = 3.4.0 ] && [ "${sdl_up%.*}" = 3.2 ]; then
    USE_COMPAT=1
    say "SDL3_mixer asks for SDL $needs; sdl_compat.h supplies its additions on top of $sdl_up"
  else
    say "ERROR: SDL3_mixer asks for SDL $needs, which SDL3 $sdl_up is not and sdl_compat.h does not cover"
    exit 5
  fi
  prefix="$cache_root/sdl3-$(echo "$recipe $SDL_TAKEN $IMG_TAKEN $MIX_TAKEN $USE_COMPAT" | sha256sum | cut -c1-12)"
}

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
rm -rf "$prefix"
build_all "$work"
echo "$recipe" >"$prefix/.recipe"
echo "libsdl3 $SDL_TAKEN, libsdl3-image $IMG_TAKEN, libsdl3-mixer $MIX_TAKEN, compatibility header $([ "$USE_COMPAT" = 1 ] && echo used || echo not needed)" >"$prefix/.versions"
touch "$prefix/.complete"
say "SDL3 ready at $prefix"
echo "$prefix"
