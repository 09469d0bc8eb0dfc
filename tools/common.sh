# Shared by play.sh and test.sh: finds the sources and the SDL prefix.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# torvel_purpose (play or test, set by the caller) chooses the packages.
sdl_prefix="$(bash "$root/tools/bootstrap/bootstrap.sh" --for "${torvel_purpose:-test}" | tail -n 1)"
# TORVEL_JOBS caps the parallel jobs on a shared machine.
jobs="${TORVEL_JOBS:-$(nproc 2>/dev/null || echo 2)}"

# configure_and_build DIR [cmake options...]
configure_and_build() {
  local dir="$1"; shift
  echo "[build] configuring $dir" >&2
  # A build folder made by another compiler cannot be reconfigured in place:
  # CMake throws its cache away half-way and forgets the options given here.
  local arg wanted=""
  for arg in "$@"; do
    case "$arg" in -DCMAKE_CXX_COMPILER=*) wanted="${arg#-DCMAKE_CXX_COMPILER=}" ;; esac
  done
  if [ -f "$dir/CMakeCache.txt" ]; then
    local cached
    cached="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dir/CMakeCache.txt")"
    if [ -n "$cached" ] && [ "$(basename "$cached")" != "$(basename "${wanted:-c++}")" ]; then
      echo "[build] $dir was configured with $cached: starting it afresh" >&2
      rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
    fi
  fi
  cmake -S "$root" -B "$dir" -G Ninja ${sdl_prefix:+-DCMAKE_PREFIX_PATH="$sdl_prefix"} "$@" >&2
  echo "[build] building $dir" >&2
  cmake --build "$dir" -j "$jobs" >&2
}
