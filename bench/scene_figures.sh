#!/usr/bin/env bash
# Prints the scene-change and window figures of docs/performance.md ("Scene changes and the window: figures"):
#   1. the longest frame at every scene change of a whole play-through (home, dress-up and back, paint and back,
#      the parent section through the gate and back), headless at 1920x1080 and in 1280x720 and 1920x1080
#      windows under Xvfb;
#   2. processor time per frame of the dancing home screen at 1920x1080: headless back to back, headless paced to
#      60 Hz as a window is (--paced), and in a window; the ratios window / paced and window / back to back;
#   3. the event benchmark's raise / virtual-call ratios (a record holding a string among them).
# Runs are interleaved (each mode in turn, RUNS rounds) and pinned to CORES, so ratios come from the same minutes.
# Usage: bench/scene_figures.sh [build-folder] (default build-bench, configured and built as scripts/bench.sh does)
# Environment: RUNS (default 7), CORES (default 0,1), WORK (default /tmp/scene_figures).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-build-bench}"
runs="${RUNS:-7}"
cores="${CORES:-0,1}"
work="${WORK:-/tmp/scene_figures}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMOONCAP_BENCH=ON -DMOONCAP_TESTS=OFF >/dev/null
cmake --build "$build" --parallel 4 --target mooncap mooncap_assets event_bus_bench >/dev/null
command -v xvfb-run >/dev/null || { echo "scene_figures.sh: xvfb-run is needed for the window runs" >&2; exit 1; }
mkdir -p "$work"
program="$(cd "$build" && pwd)/src/mooncap" # the play-through runs in its own folder

# One play-through; prints its per-change lines, prefixed with the mode.
play_through() { # mode [window size]
  local mode="$1" size="${2:-}" out="$work/play_$1.txt"
  if [[ -z "$size" ]]; then
    taskset -c "$cores" cmake -DPROGRAM="$program" -DWORK="$work/$mode" -P "$root/tests/program/scene_change_frames.cmake" >"$out" 2>&1 || true
  else
    SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1920x1080x24" taskset -c "$cores" cmake -DPROGRAM="$program" \
      -DWORK="$work/$mode" -DWINDOW="$size" -P "$root/tests/program/scene_change_frames.cmake" >"$out" 2>&1 || true
  fi
  sed -n '/^Each scene change:/,$p' "$out" | grep -- '->' | sed "s/^/  $mode /" ||
    { echo "  $mode: the play-through failed, see $out"; tail -5 "$out"; }
}

# Processor time per frame of the dancing home screen (the jukebox tapped at 0.2 s), 600 frames at 1920x1080.
dance="$work/dance.script"
printf 'wait 0.2\ntap 960 640\n' >"$dance"
cpu_per_frame() { # extra options...
  "$@" --scene MainMenuScene --frames 600 --script "$dance" --stats 2>&1 |
    sed -n 's/.*processor time per frame \([0-9.]*\) ms.*/\1/p'
}

echo "== longest frame at each scene change ($runs rounds, cores $cores)"
for ((round = 1; round <= runs; ++round)); do
  echo " round $round"
  play_through headless
  play_through window1280x720 1280x720
  play_through window1920x1080 1920x1080
done

echo "== processor ms per frame, dancing home screen at 1920x1080 ($runs rounds)"
for ((round = 1; round <= runs; ++round)); do
  headless=$(cpu_per_frame taskset -c "$cores" "$program" --headless)
  paced=$(cpu_per_frame taskset -c "$cores" "$program" --headless --paced)
  window=$(cpu_per_frame env SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1920x1080x24" taskset -c "$cores" "$program" \
    --size 1920x1080)
  awk -v h="$headless" -v p="$paced" -v w="$window" 'BEGIN {
    printf "  headless %.2f, headless paced %.2f, window %.2f: window / paced %.2fx, window / headless %.2fx\n",
           h, p, w, w / p, w / h }'
done

echo "== event raise / virtual call ($runs runs)"
for ((round = 1; round <= runs; ++round)); do
  taskset -c "$cores" "$build/bench/event_bus_bench" 2>/dev/null | sed -n '/^raise \//,/^allocations/p' |
    grep 'Raise/' | tr -s ' ' | tr '\n' ';' | sed 's/^/  /; s/;$/\n/'
done
