#!/usr/bin/env bash
# Prints the browser build's frame rate and the CPU of Chromium's processes
# while the valley map is played headless (tools/measure_play.sh measures the
# desktop game the same way).
#   tools/web/measure.sh [SECONDS]   (default 60)
# Builds the site first, as tools/web.sh --no-serve does.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"
source "$root/tools/web/web_build.sh"
seconds="${1:-60}"
web="$root/build/web"
install_pkgs chromium
web_install_tools
web_sdl_prefix="$(web_sdl)"
web_native_content "${TORVEL_WEB_NATIVE_BUILD:-$root/build/release}"
web_game "$web" "$web_sdl_prefix"
web_site "$web"
web_npm "$web/npm"
cp "$root/tools/web/test/measure.mjs" "$web/npm/"
node "$web/npm/measure.mjs" --site "$web/site" --server "$root/tools/web/serve.mjs" --seconds "$seconds"
