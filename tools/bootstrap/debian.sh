# Debian helpers shared by the native bootstrap and the web build: which
# packages are missing, installing them, and choosing and fetching the SDL
# source packages. Sourced; the caller defines say().

debian_here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$debian_here/mirror.sh"
source "$debian_here/choose_version.sh"

# What each library must be at least (upstream, 3.x series), and the Debian
# version last checked with it: taken when still served, else the newest
# served revision or version of the series (see choose_version.sh).
SDL_MIN=3.2.10; SDL_PIN="3.2.10+ds-1"
IMG_MIN=3.2.4;  IMG_PIN="3.2.4+ds-1+deb13u1"
MIX_MIN=3.2.4;  MIX_PIN="3.2.4+ds-1"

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

# fetch_sources WORK: unpacks the chosen source packages into WORK/src and sets
# SDL_TAKEN, IMG_TAKEN, MIX_TAKEN (the Debian versions taken) and USE_COMPAT
# (1 when SDL3_mixer needs the compatibility header over this SDL).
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
}
