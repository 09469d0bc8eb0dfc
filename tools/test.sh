#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless,
# once in a normal build and once under AddressSanitizer and UBSan.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

run_suite() {
  local dir="$1"; shift
  configure_and_build "$dir" -DTORVEL_WERROR=ON "$@"
  echo "[test] running the tests of $dir" >&2
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The browser build, from the content just made, played in headless Chromium.
echo "[test] the browser build and its test (TORVEL_SKIP_WEB=1 skips them)" >&2
bash "$root/tools/web/test/run.sh" "$root/build/test"
if [ "${TORVEL_SKIP_SANITIZERS:-0}" != "1" ]; then
  # clang's sanitizers (and its libFuzzer) are the reference; the normal build is g++'s.
  run_suite "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DTORVEL_SANITIZE=ON -DTORVEL_BENCHMARKS=OFF \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
fi
