#!/usr/bin/env bash
# Sets up, builds and runs the game in a window, as the user who typed it. Extra arguments go to the game
# (see --help). Only missing Debian packages need root (setup.sh asks sudo for them); a second run rebuilds
# nothing that has not changed and starts the game within seconds.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" packages.txt
. "$root/scripts/as-user.sh"
build="${MOONCAP_BUILD_DIR:-$root/build/release}"
# An earlier "sudo ./scripts/play.sh" may have left build files the user cannot change.
if [[ -e "$build" ]] && { [[ ! -w "$build" ]] || [[ -n "$(find "$build" -maxdepth 2 \( -type d -o -name CMakeCache.txt \) ! -user "$(id -u)" -print -quit)" ]]; }; then
  echo "The build folder $build belongs to another user (an earlier run with sudo?)." >&2
  echo "Remove it once, then run this again:  sudo rm -rf '$build'" >&2
  exit 1
fi
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMOONCAP_TESTS=OFF >/dev/null
fi
# The build checks itself and re-configures only when a CMake file changed.
cmake --build "$build" -j"$(nproc)" --target mooncap
exec "$build/src/mooncap" "$@"
