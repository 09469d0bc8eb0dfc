# The steps of the browser build, sourced by tools/web.sh and the browser test.
# The caller has sourced tools/common.sh (root, jobs, sdl_prefix).

web_tools="$root/tools/web"
say() { echo "[web] $*" >&2; }
source "$root/tools/bootstrap/debian.sh"

# Debian's own: the compiler, the optimiser of the pictures and the encoder of
# the sounds, and Node for the page's server and its test.
WEB_PKGS=(emscripten optipng vorbis-tools nodejs python3)

# Debian's Node modules (acorn, for Emscripten's optimiser) are where a Node
# that did not come from Debian does not look.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

web_install_tools() {
  install_pkgs "${WEB_PKGS[@]}"
  # A Node from outside Debian brings its own npm, which Debian's would replace.
  if ! command -v npm >/dev/null; then
    install_pkgs npm
  fi
  local tool
  for tool in emcc emcmake optipng oggenc node; do
    if ! command -v "$tool" >/dev/null; then
      say "ERROR: $tool is missing after the install (packages: ${WEB_PKGS[*]})"
      return 3
    fi
  done
}

web_packager() {
  local tool
  for tool in /usr/share/emscripten/tools/file_packager.py "$(dirname "$(readlink -f "$(command -v emcc)")")/tools/file_packager.py"; do
    [ -f "$tool" ] && { echo "$tool"; return 0; }
  done
  say "ERROR: Emscripten's file_packager.py was not found"
  return 3
}

# The SDL libraries for the browser, static, in their own cache beside the
# native one and keyed the same way: by the pinned versions, the compatibility
# headers, the build steps below and the compiler.
web_sdl() {
  local key cache_root prefix work
  key="$( (cat "$web_tools/em_compat.h" "$web_tools/project_include.cmake" "$root/tools/bootstrap/sdl_compat.h"
           echo "$SDL_MIN $SDL_PIN $IMG_MIN $IMG_PIN $MIX_MIN $MIX_PIN"
           sed -n '/^web_sdl_build()/,/^}/p' "$web_tools/web_build.sh"
           emcc --version | head -n 1) | sha256sum | cut -c1-12)"
  cache_root="${TORVEL_SDL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/torvel-glimo}"
  prefix="$cache_root/web-sdl3-$key"
  if [ -f "$prefix/.complete" ]; then
    say "web SDL3 cached at $prefix"
    echo "$prefix"
    return 0
  fi
  say "web SDL3 is not cached yet: building it once for this machine"
  mkdir -p "$cache_root"
  work="$(mktemp -d "$cache_root/web-work.XXXXXX")"
  rm -rf "$prefix"
  if ! (fetch_sources "$work" && web_sdl_build "$work" "$prefix" &&
        echo "libsdl3 $SDL_TAKEN, libsdl3-image $IMG_TAKEN, libsdl3-mixer $MIX_TAKEN" >"$prefix/.versions"); then
    rm -rf "$work" "$prefix"
    say "ERROR: the web SDL3 build failed"
    return 4
  fi
  rm -rf "$work"
  touch "$prefix/.complete"
  say "web SDL3 ready at $prefix"
  echo "$prefix"
}

web_sdl_build() {
  local work="$1" prefix="$2"
  local common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
                -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
                -DCMAKE_PROJECT_INCLUDE="$web_tools/project_include.cmake")
  local compat="-include $web_tools/em_compat.h"

  say "building SDL3 for the web"
  emcmake cmake -S "$work/src/libsdl3" -B "$work/build/sdl3" "${common[@]}" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TESTS=OFF -DSDL_EXAMPLES=OFF \
    -DSDL_TEST_LIBRARY=OFF -DSDL_INSTALL_DOCS=OFF -DCMAKE_C_FLAGS="$compat" >&2
  cmake --build "$work/build/sdl3" -j "$jobs" >&2
  cmake --install "$work/build/sdl3" >&2

  say "building SDL3_image for the web (PNG only: the game has no other pictures)"
  local formats=() f
  for f in BMP GIF JPG LBM PCX PNM QOI SVG TGA XCF XPM XV AVIF JXL TIF WEBP; do formats+=("-DSDLIMAGE_$f=OFF"); done
  emcmake cmake -S "$work/src/libsdl3-image" -B "$work/build/image" "${common[@]}" \
    -DBUILD_SHARED_LIBS=OFF -DSDLIMAGE_VENDORED=OFF -DSDLIMAGE_BACKEND_STB=ON -DSDLIMAGE_PNG=ON "${formats[@]}" \
    -DSDLIMAGE_SAMPLES=OFF -DSDLIMAGE_TESTS=OFF -DSDLIMAGE_DEPS_SHARED=OFF -DCMAKE_C_FLAGS="$compat" >&2
  cmake --build "$work/build/image" -j "$jobs" >&2
  cmake --install "$work/build/image" >&2

  say "building SDL3_mixer for the web (WAV and Ogg Vorbis)"
  # Over an older SDL it asks for more than it needs; the compatibility header
  # supplies the difference (fetch_sources said whether it is needed).
  local mixer_compat=""
  if [ "$USE_COMPAT" = 1 ]; then
    sed -i "s/set(SDL_REQUIRED_VERSION 3\.4\.0)/set(SDL_REQUIRED_VERSION $(upstream_of "$SDL_TAKEN"))/" \
      "$work/src/libsdl3-mixer/CMakeLists.txt"
    mixer_compat="-include $root/tools/bootstrap/sdl_compat.h"
  fi
  local off=() opt
  for opt in $(grep -oE 'SDLMIXER_[A-Z0-9_]+' "$work/src/libsdl3-mixer/CMakeLists.txt" | sort -u); do
    case "$opt" in
      SDLMIXER_FLAC|SDLMIXER_GME|SDLMIXER_MOD|SDLMIXER_MP3|SDLMIXER_MIDI|SDLMIXER_OPUS|SDLMIXER_WAVPACK|\
      SDLMIXER_MOD_XMP|SDLMIXER_MIDI_FLUIDSYNTH|SDLMIXER_MIDI_TIMIDITY|SDLMIXER_FLAC_LIBFLAC|\
      SDLMIXER_FLAC_DRFLAC|SDLMIXER_MP3_MPG123|SDLMIXER_MP3_DRMP3|SDLMIXER_VORBIS_TREMOR|\
      SDLMIXER_VORBIS_VORBISFILE|SDLMIXER_AIFF|SDLMIXER_VOC|SDLMIXER_AU|SDLMIXER_SINEWAVE|SDLMIXER_RAW)
        off+=("-D$opt=OFF") ;;
    esac
  done
  emcmake cmake -S "$work/src/libsdl3-mixer" -B "$work/build/mixer" "${common[@]}" \
    -DBUILD_SHARED_LIBS=OFF -DSDLMIXER_VENDORED=OFF -DSDLMIXER_TESTS=OFF -DSDLMIXER_EXAMPLES=OFF \
    -DSDLMIXER_WAVE=ON -DSDLMIXER_VORBIS_STB=ON "${off[@]}" \
    -DCMAKE_C_FLAGS="-I$prefix/include $compat $mixer_compat" >&2
  cmake --build "$work/build/mixer" -j "$jobs" >&2
  cmake --install "$work/build/mixer" >&2
}

# The generated pictures, sounds and missions of a native build.
web_native_content() {
  local native="$1"
  if [ ! -f "$native/CMakeCache.txt" ]; then
    say "configuring the native build $native for the content generators"
    cmake -S "$root" -B "$native" -G Ninja ${sdl_prefix:+-DCMAKE_PREFIX_PATH="$sdl_prefix"} \
      -DCMAKE_BUILD_TYPE=Release -DTORVEL_TESTS=OFF -DTORVEL_BENCHMARKS=OFF >&2
  fi
  say "generating the content in $native"
  cmake --build "$native" -j "$jobs" --target torvel_content torvel_missions >&2
  web_content_dir="$native/game"
  web_icon="$native/icons/hicolor/128x128/apps/torvel-glimo.png"
}

web_game() {
  local dir="$1" prefix="$2"
  say "building the game for the web in $dir"
  emcmake cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_PROJECT_INCLUDE="$web_tools/project_include.cmake" >&2
  cmake --build "$dir" -j "$jobs" --target TorvelGlimo >&2
}

# The data the page downloads: the pictures losslessly recompressed, the
# sounds as Ogg Vorbis (which SDL_mixer decodes), the missions as they are.
# Each file is made again only when its source is newer.
web_data() {
  local out="$1" src="$web_content_dir"
  mkdir -p "$out"
  (cd "$src" && find Content worlds -type d) | while read -r d; do mkdir -p "$out/$d"; done
  (cd "$src" && find Content worlds -type f) | while read -r f; do
    local target="$out/$f"
    case "$f" in
      *.png) ;;
      *.wav) target="$out/${f%.wav}.ogg" ;;
    esac
    if [ ! -f "$target" ] || [ "$src/$f" -nt "$target" ]; then
      printf '%s\0' "$f"
    fi
  done | xargs -0 -r -n 8 -P "$jobs" bash "$web_tools/data_file.sh" "$src" "$out"
  # What the native build no longer makes goes from the web data too.
  (cd "$out" && find Content worlds -type f) | while read -r f; do
    case "$f" in
      # An Ogg file is made from a WAV sound, or is the native build's own (the music).
      *.ogg) [ -f "$src/${f%.ogg}.wav" ] || [ -f "$src/$f" ] || rm -f "$out/$f" ;;
      *) [ -f "$src/$f" ] || rm -f "$out/$f" ;;
    esac
  done
}

web_site() {
  local dir site packager
  dir="$(cd "$1" && pwd)"
  site="$dir/site"
  packager="$(web_packager)"
  web_data "$dir/data"
  say "putting the site together in $site"
  rm -rf "$site.new"
  mkdir -p "$site.new"
  cp "$web_tools/page/index.html" "$web_tools/page/page.js" "$web_tools/page/page.css" "$site.new/"
  cp "$dir/game/TorvelGlimo.js" "$dir/game/TorvelGlimo.wasm" "$site.new/"
  cp "$web_icon" "$site.new/icon.png"
  # Two packages: what the first play needs, which the page waits for, and
  # the backgrounds of the later worlds and the music, which it fetches once
  # the game runs.
  local first=() later=() f region
  local regions
  regions=" $(cat "$dir/data/worlds/world001.txt" "$dir"/data/worlds/world01?.txt 2>/dev/null |
               grep -o 'region=[0-9]*' | cut -d= -f2 | sort -un | tr '\n' ' ')"
  for f in $(cd "$dir/data" && find Content worlds -type f | sort); do
    case "$f" in
      Content/backgrounds/decor[0-9][0-9][0-9].png)
        region="${f#Content/backgrounds/decor}"
        region="$((10#${region%.png}))"
        if [[ "$regions" == *" $region "* ]]; then first+=("$f"); else later+=("$f"); fi ;;
      # The tunes are heard once they have come; the game plays on without them.
      Content/music/*) later+=("$f") ;;
      # The picture of the won game is only shown after the last mission.
      Content/backgrounds/win.png) later+=("$f") ;;
      *) first+=("$f") ;;
    esac
  done
  (cd "$dir/data" && python3 "$packager" "$site.new/TorvelGlimo.data" --preload "${first[@]}" \
     --js-output="$site.new/TorvelGlimo.data.js" >&2)
  (cd "$dir/data" && python3 "$packager" "$site.new/TorvelGlimo.later.data" --preload "${later[@]}" \
     --js-output="$site.new/TorvelGlimo.later.data.js" >&2)
  rm -rf "$site"
  mv "$site.new" "$site"
  local f
  for f in TorvelGlimo.wasm TorvelGlimo.js TorvelGlimo.data TorvelGlimo.data.js TorvelGlimo.later.data; do
    say "  $f: $(stat -c %s "$site/$f") bytes, $(gzip -9c "$site/$f" | wc -c) gzipped"
  done
}

# playwright-core as the lock file pins it, into DIR/node_modules; it drives
# the system's Chromium and downloads no browser of its own. The scripts that
# import it are copied beside it, where Node resolves the import.
web_npm() {
  local dir="$1"
  mkdir -p "$dir"
  cp "$web_tools/test/package.json" "$web_tools/test/package-lock.json" "$dir/"
  # Installed again only when the lock file changed since the last install.
  if ! cmp -s "$dir/package-lock.json" "$dir/node_modules/.installed-lock.json" 2>/dev/null; then
    (cd "$dir" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >&2) || return 1
    cp "$dir/package-lock.json" "$dir/node_modules/.installed-lock.json"
  fi
}
