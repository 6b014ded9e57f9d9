#!/usr/bin/env bash
# Sets up, builds and runs the game in a window. Extra arguments go to the game (see --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" packages.txt
build="${MOONCAP_BUILD_DIR:-$root/build/release}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMOONCAP_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target mooncap
exec "$build/src/mooncap" "$@"
