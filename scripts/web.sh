#!/usr/bin/env bash
# Builds the game for a web browser and serves it: http://127.0.0.1:8080/ on this machine, or with --lan to
# a tablet or phone in the same home network (it prints the address to open there).
#   scripts/web.sh [--port N] [--lan] [--build-only]
# Runs as the user who typed it; only installing missing Debian packages and turning on Debian's source
# index (the libraries are built from Debian's sources) need root, and it asks sudo for those.
# The libraries are built once and kept in the user's cache, ~/.cache/mooncap/web-deps ($MOONCAP_WEB_DEPS_DIR
# when set), outside the tree, so a fresh clone builds only the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
port=8080
lan=()
serve=1
while [[ $# -gt 0 ]]; do
  case "$1" in
    --port) port="${2:?--port needs a number}"; shift 2 ;;
    --port=*) port="${1#--port=}"; shift ;;
    --lan) lan=(--lan); shift ;;
    --build-only) serve=0; shift ;;
    -h|--help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
done
[[ "$port" =~ ^[0-9]+$ ]] && (( port > 0 && port < 65536 )) || { echo "web.sh: --port wants 1-65535" >&2; exit 2; }

"$root/scripts/setup.sh" packages.txt packages-web.txt
"$root/scripts/web/deb-src.sh"
. "$root/scripts/as-user.sh"
# emcc's JavaScript tools need Debian's node-acorn, which a Node.js from elsewhere does not look for.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
jobs="${MOONCAP_WEB_JOBS:-$(nproc)}"
export MOONCAP_WEB_JOBS="$jobs"
# emcc's own cache of system libraries: Debian's emscripten ships it built and frozen (nothing is compiled or
# written on first use). Any other emcc fills its cache on first use: per user then, never in the tree.
if [[ -z "${EM_CACHE:-}" && "$(em-config FROZEN_CACHE 2>/dev/null)" != True ]]; then
  export EM_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/mooncap/emscripten"
fi

# The pictures, voices and music are made by the desktop's tools, in a desktop build tree of their own.
host="${MOONCAP_WEB_HOST_BUILD:-$root/build/web-host}"
if [[ ! -f "$host/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$host" -DCMAKE_BUILD_TYPE=Release -DMOONCAP_TESTS=OFF >/dev/null
fi
cmake --build "$host" -j"$jobs" --target mooncap_assets >/dev/null

deps="$("$root/scripts/web/deps.sh")"
web="${MOONCAP_WEB_BUILD:-$root/build/web}"
if [[ ! -f "$web/CMakeCache.txt" ]]; then
  PKG_CONFIG_LIBDIR="$deps/lib/pkgconfig" emcmake cmake -S "$root" -B "$web" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_FIND_ROOT_PATH="$deps" -DCMAKE_PREFIX_PATH="$deps" -DMOONCAP_WEB_ASSETS_DIR="$host/src/assets" >/dev/null
fi
PKG_CONFIG_LIBDIR="$deps/lib/pkgconfig" cmake --build "$web" -j"$jobs"

# Compressed twins of the large files, for browsers that take them (all do).
site="$web/site"
for f in "$site"/*.wasm "$site"/*.js "$site"/*.data; do
  [[ -f "$f" && ( ! -f "$f.gz" || "$f" -nt "$f.gz" ) ]] && gzip -9 -k -f -n "$f"
done
echo "Built the page in $site"
[[ $serve -eq 1 ]] || exit 0
exec python3 "$root/scripts/web/serve.py" "$site" --port "$port" "${lan[@]}" --quiet
