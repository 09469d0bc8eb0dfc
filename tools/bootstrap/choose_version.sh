# The choice of the Debian source version to build, sourced by the bootstrap
# and by its test. The bootstrap names, for each library, the upstream version
# it needs at least and the Debian version it was last checked with; the
# archive moves on (point releases replace revisions, sid moves to new
# versions), so a pin alone would stop every new machine.

# upstream_of VERSION: the upstream numbers of a Debian version
# ("1:3.2.4+ds-1+deb13u1" -> "3.2.4").
upstream_of() {
  local v="${1#*:}"
  v="${v%-*}"
  echo "${v%%[^0-9.]*}"
}

# choose_version PACKAGE MINIMUM PINNED < LISTING
# LISTING is what `apt-cache showsrc PACKAGE` prints. Prints the version to
# build and, on a second line, why: the pinned one when it is served, else the
# newest served one of the same major series that is at least MINIMUM. Returns
# 1, printing what was served, when none is.
choose_version() {
  local pkg="$1" minimum="$2" pinned="$3" major="${2%%.*}"
  local served best="" v up
  served="$(awk -v pkg="$pkg" '
    /^Package:/ { name = $2 }
    /^Version:/ && name == pkg { print $2 }' | sort -u)"
  for v in $served; do
    if [ "$v" = "$pinned" ]; then
      printf '%s\n%s\n' "$v" "the pinned version"
      return 0
    fi
  done
  for v in $served; do
    up="$(upstream_of "$v")"
    [ "${up%%.*}" = "$major" ] || continue
    dpkg --compare-versions "$up" ge "$minimum" || continue
    if [ -z "$best" ] || dpkg --compare-versions "$v" gt "$best"; then
      best="$v"
    fi
  done
  if [ -z "$best" ]; then
    printf '%s\n' "none of the served versions (${served//$'\n'/, }) is $minimum or newer in the $major.x series"
    return 1
  fi
  if [ "$(upstream_of "$best")" = "$(upstream_of "$pinned")" ]; then
    printf '%s\n%s\n' "$best" "the newest served revision of $(upstream_of "$pinned"); the pinned $pinned is gone"
  else
    printf '%s\n%s\n' "$best" "the newest served $major.x version; the pinned $pinned is gone"
  fi
}
