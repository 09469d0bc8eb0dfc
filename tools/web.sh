#!/usr/bin/env bash
# Builds the game for the browser into build/web/site/ (a folder any static
# server can serve) and serves it on http://127.0.0.1:8000.
#   --no-serve   only build
#   --port N     serve on another port
# The pictures, sounds and missions come from a native build's generators
# (TORVEL_WEB_NATIVE_BUILD, by default build/release as tools/play.sh makes it).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
web_tools="$root/tools/web"
source "$web_tools/web_build.sh"

serve=1
port=8000
while [ $# -gt 0 ]; do
  case "$1" in
    --no-serve) serve=0 ;;
    --port) port="$2"; shift ;;
    *) echo "usage: $0 [--no-serve] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

web_install_tools
web_sdl_prefix="$(web_sdl)"
web_native_content "${TORVEL_WEB_NATIVE_BUILD:-$root/build/release}"
web_game "$root/build/web" "$web_sdl_prefix"
web_site "$root/build/web"

if [ "$serve" = "1" ]; then
  say "serving build/web/site on http://127.0.0.1:$port (Ctrl+C stops)"
  exec node "$web_tools/serve.mjs" "$root/build/web/site" "$port"
fi
