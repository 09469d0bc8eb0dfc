#!/usr/bin/env bash
# Checks that the three layers only include downwards:
#   runtime (System/, Veltra/)       includes neither the framework nor the game;
#   framework (Microsoft/, XELO/)    does not include the game.
# A relative include that climbs out of its folder ("../") is refused in both,
# since it could reach anywhere. The build itself already stops the game at an
# include of SDL or of the framework's internals; the three layers share one
# public include folder, so these two rules stay with this script.
# Run from the tests: check_layers.sh ROOT
set -euo pipefail

root="${1:?usage: check_layers.sh SOURCE_ROOT}"
status=0
violations=0

# check LAYER PATTERN DIR... : every include in the layer's files that matches PATTERN is reported.
check() {
  local layer="$1" pattern="$2"; shift 2
  local dirs=() d files
  for d in "$@"; do
    [ -d "$root/$d" ] && dirs+=("$root/$d")
  done
  if [ "${#dirs[@]}" -eq 0 ]; then
    echo "check_layers: no $layer sources under $root" >&2
    status=1
    return
  fi
  files="$(find "${dirs[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) | wc -l)"
  if [ "$files" -eq 0 ]; then
    echo "check_layers: the $layer folders under $root hold no sources" >&2
    status=1
    return
  fi
  local hits
  hits="$(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" "${dirs[@]}" || true)"
  if [ -n "$hits" ]; then
    while IFS= read -r line; do
      echo "the $layer reaches up: ${line#"$root"/}"
      violations=$((violations + 1))
    done <<<"$hits"
    status=1
  fi
  echo "check_layers: $files $layer sources looked at" >&2
}

check runtime 'Microsoft/|XELO/|WindowsPhoneTorvelGlimo/|\.\./' include/System include/Veltra src/System src/Veltra
check framework 'WindowsPhoneTorvelGlimo/|\.\./' include/Microsoft include/XELO src/Microsoft src/XELO

if [ "$violations" -gt 0 ]; then
  echo "check_layers: $violations includes reach up"
fi
exit "$status"
