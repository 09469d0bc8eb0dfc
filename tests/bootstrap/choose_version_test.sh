#!/usr/bin/env bash
# The bootstrap's choice of SDL source versions, on saved `apt-cache showsrc`
# listings: the pin when it is served, else the newest suitable revision or
# version of the same series, and a refusal when nothing is suitable.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../../tools/bootstrap/choose_version.sh"

failures=0
# listing package minimum pinned -> expected version (or "refused") and words of the reason
cases=(
  "sdl-pinned-served|libsdl3|3.2.10|3.2.10+ds-1|3.2.10+ds-1|pinned"
  "image-newer-revision|libsdl3-image|3.2.4|3.2.4+ds-1+deb13u1|3.2.4+ds-1+deb13u3|newest served revision of 3.2.4"
  "mixer-newer-minor|libsdl3-mixer|3.2.4|3.2.4+ds-1|3.4.10+ds-2|newest served 3.x version"
  "mixer-nothing-suitable|libsdl3-mixer|3.2.4|3.2.4+ds-1|refused|1:4.0.0+ds-1, 3.1.2+ds-1) is 3.2.4 or newer"
)
for case in "${cases[@]}"; do
  IFS='|' read -r listing pkg minimum pinned expected reason <<<"$case"
  rc=0
  out="$(choose_version "$pkg" "$minimum" "$pinned" <"$here/listings/$listing.txt")" || rc=$?
  if [ "$expected" = refused ]; then
    got="$([ "$rc" -ne 0 ] && echo refused || echo "$out" | head -n 1)"
  else
    got="$([ "$rc" -eq 0 ] && echo "$out" | head -n 1 || echo "refused: $out")"
  fi
  if [ "$got" != "$expected" ] || [[ "$out" != *"$reason"* ]]; then
    echo "FAILED $listing: expected $expected ($reason), got $got: $out" >&2
    failures=$((failures + 1))
  else
    echo "ok $listing: $got" >&2
  fi
done
[ "$failures" -eq 0 ]
