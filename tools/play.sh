#!/usr/bin/env bash
# Installs what is missing, builds the game and its content and starts it.
# With --build it only builds (build/release, which `cmake --install` installs).
# Tests, benchmarks, fuzz drivers and the developer tools are left out: they
# are the test command's (tools/test.sh).
set -euo pipefail
torvel_purpose=play
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build="${TORVEL_BUILD_DIR:-$root/build/release}"
configure_and_build "$build" -DCMAKE_BUILD_TYPE=Release -DTORVEL_TESTS=OFF -DTORVEL_BENCHMARKS=OFF -DTORVEL_TOOLS=OFF \
  -DTORVEL_FUZZ=OFF
if [ "${1:-}" = "--build" ]; then
  echo "[build] built $build; install it with: cmake --install $build --prefix PREFIX" >&2
  exit 0
fi
cd "$build/game"
exec ./TorvelGlimo
