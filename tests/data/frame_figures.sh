#!/usr/bin/env bash
# Frame figures of the real scenes (docs/performance.md): the home screen while everyone dances, the dress-up
# scene while items are dropped on Pipkin, the paint scene while Kitten's face is painted; each about 21 s of
# game time, headless and in a window under Xvfb at 1280x720 and 1920x1080, on two cores.
# Usage: tests/data/frame_figures.sh [PROGRAM]   (default build/rel/src/mooncap, a Release build)
# MOONCAP_CORES: the two cores to run on (default 0,1), for a shared machine where each developer has their own.
set -euo pipefail
program="${1:-build/rel/src/mooncap}"
cores="${MOONCAP_CORES:-0,1}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Reference pixels 1920x1080, origin bottom left. The jukebox is tapped twice: the dance lasts 10.4 s.
printf 'wait 0.2\ntap 960 640\nwait 10.6\ntap 960 640\nwait 10.6\n' > "$work/home.script"
{ echo "wait 0.5"; for i in $(seq 6); do for x in 1470 1820 625 275; do
  echo "drag $x 550 960 300 0.6"; echo "wait 0.3"; done; done; } > "$work/dress.script"
{ echo "wait 1.2"; echo "tap 1135 662"; echo "wait 0.1"; for i in $(seq 12); do
  echo "drag 340 560 640 560 0.4"; echo "drag 640 560 640 400 0.4"; echo "drag 640 400 340 400 0.4"
  echo "drag 340 400 340 560 0.4"; echo "wait 0.05"; done; } > "$work/paint.script"
run() { # scene mode
  local data="$work/data_$1_$2" args frames
  mkdir -p "$data"
  echo '{"version": 1, "int": {"DressUpTutorialCompletedKey": 1, "PaintTutorialCompletedKey": 1}}' > "$data/preferences.json"
  case $1 in
    home) args=(--scene MainMenuScene); frames=1290 ;;
    dress) args=(--scene DressUpScene --character Pipkin); frames=1350 ;;
    paint) args=(--scene PaintScene --character Kitten); frames=1316 ;;
  esac
  echo "== $1 $2"
  if [[ $2 == headless ]]; then
    taskset -c "$cores" "$program" --headless "${args[@]}" --data-dir "$data" --script "$work/$1.script" --stats 2>&1
  else
    xvfb-run -a -s "-screen 0 1920x1080x24" taskset -c "$cores" "$program" --size "$2" "${args[@]}" --frames $frames \
      --data-dir "$data" --script "$work/$1.script" --stats 2>&1
  fi | grep -E "frames [0-9]+, frame|processor time" || true
}
for scene in home dress paint; do for mode in headless 1280x720 1920x1080; do run $scene $mode; done; done
