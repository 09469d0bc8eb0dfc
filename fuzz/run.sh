#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and UBSan,
# then runs them side by side for the given number of seconds each and prints
# executions per second, totals and coverage of every target.
#
#   fuzz/run.sh SECONDS [JOBS] [TARGET...]
#
# JOBS (default 6) is how many targets run at once. Each run starts from the
# committed corpus of its target (fuzz/corpus/NAME) plus what earlier runs
# found (build/fuzz/found/NAME); crashing inputs land in build/fuzz/crashes/NAME,
# to be fixed and then copied into the committed corpus as regression inputs.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/common.sh"

seconds="${1:?usage: fuzz/run.sh SECONDS [JOBS] [TARGET...]}"
parallel="${2:-6}"
shift $(( $# >= 2 ? 2 : 1 ))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(world_file current_game game_data text mission content settings)
fi

build="$root/build/fuzz"
CC=clang-14 CXX=clang++-14 jobs="$parallel" configure_and_build "$build" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVEL_FUZZ=ON -DTORVEL_SANITIZE=ON \
  -DTORVEL_TESTS=OFF -DTORVEL_BENCHMARKS=OFF -DTORVEL_CONTENT=OFF

export SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
# Every input is written to a scratch file; in memory that costs nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
# Leaks are looked for by the sanitizer build of the test command; here they
# would stop a run at its first input.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_one() {
  local name="$1"
  local found="$build/found/$name" crashes="$build/crashes/$name" log="$build/logs/$name.log"
  mkdir -p "$found" "$crashes" "$(dirname "$log")"
  "$build/fuzz/fuzz_$name" "$found" "$root/fuzz/corpus/$name" \
    -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=3072 -malloc_limit_mb=2048 \
    -artifact_prefix="$crashes/" >"$log" 2>&1 || true
}
export -f run_one
export build root seconds

printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one {}'

printf '%-14s %12s %10s %8s %8s %8s %s\n' target executions exec/s cov ft corpus crashes
for name in "${targets[@]}"; do
  log="$build/logs/$name.log"
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  last=$(grep -aE '^#[0-9]+' "$log" | tail -n 1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corp=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$last")
  crashes=$(find "$build/crashes/$name" -type f | wc -l)
  printf '%-14s %12s %10s %8s %8s %8s %s\n' "$name" "${execs:-?}" "${rate:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}" "$crashes"
done
