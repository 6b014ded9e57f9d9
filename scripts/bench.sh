#!/usr/bin/env bash
# Configures a Release build with the benchmarks, builds them and runs each one.
# Usage: scripts/bench.sh [build-folder] [benchmark options...]   (folder defaults to build-bench)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-build-bench}"
shift $(( $# > 0 ? 1 : 0 ))

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMOONCAP_BENCH=ON -DMOONCAP_TESTS=OFF

targets=()
for source in "$root"/bench/*.cpp; do
  targets+=("$(basename "$source" .cpp)")
done
if (( ${#targets[@]} == 0 )); then
  echo "bench.sh: no benchmark sources in $root/bench" >&2
  exit 1
fi
# The cast benchmarks read the built assets beside the program (<build>/src/assets).
cmake --build "$build" --parallel 6 --target mooncap_assets "${targets[@]}"

status=0
for target in "${targets[@]}"; do
  echo "== $target"
  "$build/bench/$target" "$@" || status=1
done
exit "$status"
