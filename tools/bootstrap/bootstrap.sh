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

SDL_VER="3.2.10+ds-1"
IMG_VER="3.2.4+ds-1+deb13u1"
MIX_VER="3.2.4+ds-1"

say() { echo "[bootstrap] $*" >&2; }

BUILD_PKGS=(
  build-essential cmake ninja-build pkg-config dpkg-dev
  libx11-dev libxext-dev libxrandr-dev libxcursor-dev libxi-dev libxss-dev
  libxfixes-dev libxtst-dev libxkbcommon-dev libwayland-dev wayland-protocols
  libdecor-0-dev libasound2-dev libpulse-dev libpipewire-0.3-dev libdrm-dev
  libgbm-dev libegl-dev libgl-dev libgles-dev libdbus-1-dev libudev-dev
)
# What the game, its content generator and its tests need on top.
PROJECT_PKGS=(
  libgtest-dev libgmock-dev libbenchmark-dev libcairo2-dev libfreetype-dev libvorbis-dev
  fonts-dejavu-core g++ make
  xvfb xdotool imagemagick x11-apps desktop-file-utils python3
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
  missing="$(missing_pkgs "$@" | tr '\n' ' ')"
  [ -z "${missing// /}" ] && return 0
  if no_apt; then
    say "TORVEL_NO_APT=1: not installing these Debian packages, which dpkg does not list: $missing"
    say "the build needs them (or their equivalents installed some other way)"
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    say "these Debian packages are missing: $missing"
    say "install them first with:"
    say "  sudo apt-get update && sudo apt-get install -y $missing"
    exit 2
  fi
  say "installing Debian packages: $missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q >&2 || say "apt-get update reported a problem; trying the install anyway"
  # shellcheck disable=SC2086
  apt-get install -y -q --no-install-recommends $missing >&2
}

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

# The Debian mirror this machine already uses; we only add source entries,
# in a private apt directory, and never touch the system's own lists.
debian_mirror() {
  local uri=""
  if compgen -G "/etc/apt/sources.list.d/*.sources" >/dev/null; then
    uri="$(awk '
      BEGIN { RS=""; FS="\n" }
      {
        u=""; s=""; en=1
        for (i=1;i<=NF;i++) {
          if ($i ~ /^URIs:/)    { u=$i; sub(/^URIs:[ \t]*/,"",u); split(u,a,/[ \t]+/); u=a[1] }
          if ($i ~ /^Suites:/)  { s=$i }
          if ($i ~ /^Enabled:[ \t]*no/) { en=0 }
        }
        if (en && u!="" && s ~ /(bookworm|trixie|sid|stable|testing|unstable)([ \t]|$)/ && s !~ /security/) { print u; exit }
      }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)"
  fi
  if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
    uri="$(awk '$1=="deb" && $0 !~ /security/ {
        for (i=2;i<=NF;i++) if ($i !~ /^\[/ && $i !~ /\]$/) { print $i; exit } }' /etc/apt/sources.list)"
  fi
  echo "$uri"
}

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
  local pkg ver
  for wanted in "libsdl3=$SDL_VER" "libsdl3-image=$IMG_VER" "libsdl3-mixer=$MIX_VER"; do
    pkg="${wanted%%=*}"; ver="${wanted#*=}"
    say "downloading source package $pkg $ver"
    # The cache is keyed by the pinned versions: another version would be
    # cached under their name, and the compatibility header and the patch
    # below are made for these versions only.
    if ! (cd "$work/src" && apt-get "${APT_OPTS[@]}" source --download-only "$pkg=$ver" >&2); then
      say "ERROR: version $ver of source package $pkg is not served by $mirror (trixie, sid)."
      say "What the index offers:"
      apt-cache "${APT_OPTS[@]}" showsrc "$pkg" 2>/dev/null | sed -n 's/^Version: /  /p' >&2 || true
      say "Update the pinned version at the top of $0 (and check sdl_compat.h against it)."
      exit 4
    fi
    local dsc
    dsc="$(ls "$work/src/${pkg}_"*.dsc | head -n1)"
    (cd "$work/src" && dpkg-source -x "$dsc" "$pkg" >&2)
  done
  # build_all lowers the SDL version SDL3_mixer asks for; a source whose line
  # reads otherwise would build against the wrong expectations, or not at all.
  local mixer_cmake="$work/src/libsdl3-mixer/CMakeLists.txt"
  if ! grep -q 'set(SDL_REQUIRED_VERSION 3\.4\.0)' "$mixer_cmake"; then
    say "ERROR: $mixer_cmake no longer holds the line 'set(SDL_REQUIRED_VERSION 3.4.0)' that the build patches:"
    grep -n 'SDL_REQUIRED_VERSION' "$mixer_cmake" >&2 || say "  (it names no SDL_REQUIRED_VERSION at all)"
    exit 5
  fi
}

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
