# Debian helpers shared by the native bootstrap and the web build: which
# packages are missing, installing them, and fetching the pinned SDL source
# packages. Sourced; the caller defines say().

# The SDL source packages both builds are made from; the caches are keyed by them.
SDL_VER="3.2.10+ds-1"
IMG_VER="3.2.4+ds-1+deb13u1"
MIX_VER="3.2.4+ds-1"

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
      say "Update the pinned version at the top of tools/bootstrap/debian.sh (and check sdl_compat.h against it)."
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

