#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build="${TORVEL_BUILD_DIR:-$root/build/release}"
configure_and_build "$build" -DCMAKE_BUILD_TYPE=Release -DTORVEL_TESTS=OFF -DTORVEL_BENCHMARKS=OFF
cd "$build/game"
exec ./TorvelGlimo "$@"
