#!/usr/bin/env bash
# The browser test of the test command: builds the site (tools/web.sh's steps)
# from the native build NATIVE_DIR's content and plays it in headless Chromium.
#   run.sh NATIVE_DIR
# TORVEL_SKIP_WEB=1 skips it; so does a machine where its tools cannot be
# installed, each with a line saying so.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../common.sh"
native="$(cd "$1" && pwd)"
web="$root/build/web"

skip() {
  echo "[web-test] SKIPPED: $*"
  exit 0
}

if [ "${TORVEL_SKIP_WEB:-0}" = "1" ]; then
  skip "TORVEL_SKIP_WEB=1"
fi
source "$root/tools/web/web_build.sh"
started=$SECONDS
if ! (install_pkgs chromium && web_install_tools) || ! command -v chromium >/dev/null || ! command -v npm >/dev/null; then
  skip "the browser build's tools (${WEB_PKGS[*]} chromium npm) could not be installed; set TORVEL_SKIP_WEB=1 to skip it on purpose"
fi

web_sdl_prefix="$(web_sdl)"
web_native_content "$native"
web_game "$web" "$web_sdl_prefix"
web_site "$web"

if ! web_npm "$web/npm"; then
  skip "npm could not install playwright-core from the lock file"
fi
cp "$root/tools/web/test/web_test.mjs" "$web/npm/"

# The native drawings the page's pictures are compared with: the start screen,
# and the valley map where the game's camera stands for a new player.
mkdir -p "$web/reference"
preview() {
  local log="$web/reference/preview.log"
  if ! "$native/tools/preview/torvel_preview" --content "$native/game/Content" "$@" >"$log" 2>&1; then
    tail -n 20 "$log" >&2
    echo "[web-test] FAILED: the native preview could not draw a reference ($*)"
    exit 1
  fi
}
preview --out "$web/reference/start.png" --screen start --lang en
preview --out "$web/reference/map.png" --screen world --world "$native/game/worlds/world001.txt" --centre 2,19
say "site built in $((SECONDS - started)) s; playing it in headless Chromium"

rm -rf "$web/shots"
node "$web/npm/web_test.mjs" --site "$web/site" --server "$root/tools/web/serve.mjs" --shots "$web/shots" \
  --start "$web/reference/start.png" --map "$web/reference/map.png"
