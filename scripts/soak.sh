#!/usr/bin/env bash
# Random play under AddressSanitizer and UndefinedBehaviorSanitizer for a long stretch of game time, then a
# report: exit code, sanitizer reports, leaks, memory at every ten minutes of game time and what was alive
# at the end, the frames that raised the peak after the first ten minutes, and the peak after ten minutes
# against the peak at the end of play. The result of the hour-long run is recorded in docs/reliability.md.
#
# Usage: scripts/soak.sh [minutes of game time, default 60] [seed, default 1]
# Environment: MOONCAP_SOAK_BUILD_DIR (default build/sanitize, the test command's sanitizer build),
# MOONCAP_SOAK_JOBS (parallel compile jobs, default 4: the machine is shared).
# Exit code: 0 when the play ended well, with no sanitizer report, and the last peak is within 10 % of the
# peak after ten minutes; 1 otherwise.
set -uo pipefail
minutes="${1:-60}"
seed="${2:-1}"
case "$minutes$seed" in *[!0-9]*|'') echo "usage: $0 [minutes] [seed]" >&2; exit 2 ;; esac
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MOONCAP_SOAK_BUILD_DIR:-$root/build/sanitize}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DMOONCAP_SANITIZE=ON >/dev/null || exit 1
cmake --build "$build" -j"${MOONCAP_SOAK_JOBS:-4}" --target mooncap || exit 1

work="$(mktemp -d)"
log="$work/soak.log"
# Steps of 0.1 s of game time: the child plays at a tenth of a second, ten frames a second.
frames=$(( minutes * 60 * 10 ))
echo "== random play, seed $seed, $minutes minutes of game time ($frames frames); log: $log"
# Both tutorials done: a random child cannot finish one, and would stay in the first activity it opened.
mkdir -p "$work/data"
printf '%s\n' '{"version": 1, "int": {"DressUpTutorialCompletedKey": 1, "PaintTutorialCompletedKey": 1}}' >"$work/data/preferences.json"
start=$(date +%s)
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "$build/src/mooncap" --verbose --headless --data-dir "$work/data" --monkey "$seed" --frames "$frames" --dt 0.1 2>"$log"
code=$?
echo "exit code: $code, wall time: $(( $(date +%s) - start )) s"
grep -E "^\[info\] (Random play|Soak at)" "$log" | sed 's/^\[info\] /  /'
echo "scenes opened:"; grep -E "^\[info\] Scene opened" "$log" | sed 's/^\[info\] Scene opened: //' | sort | uniq -c
reports=$(grep -cE "runtime error:|ERROR: AddressSanitizer|ERROR: LeakSanitizer" "$log")
echo "sanitizer reports: $reports"
errors=$(grep -c "^\[error\]" "$log")
echo "error lines in the log: $errors"

# The peak (MiB) of the first report, after ten minutes, and of the last one of play ("at N min").
peaks=$(grep -E "^\[info\] Soak at [0-9]+ min" "$log" | sed -E 's/.* at ([0-9]+) min.*, peak ([0-9]+) MiB.*/\1 \2/')
first=$(echo "$peaks" | head -n 1)
last=$(echo "$peaks" | tail -n 1)
steady=1
if [ -n "$first" ] && [ "$first" != "$last" ]; then
  # Frames after the first report that raised the peak by a mebibyte or more.
  rises=$(grep -E "^\[info\] Soak: peak rose" "$log" | sed 's/^\[info\] Soak: //' |
    awk -v after=$(( ${first%% *} * 600 )) '{ f = $8; sub(",", "", f); if (f + 0 > after) print }')
  echo "peak rises after ${first%% *} min: $(echo -n "$rises" | grep -c .)"
  [ -n "$rises" ] && echo "$rises" | tail -n 5 | sed 's/^/  /'
  read -r firstMin firstPeak <<<"$first"
  read -r lastMin lastPeak <<<"$last"
  verdict=$(awk -v a="$firstPeak" -v b="$lastPeak" 'BEGIN { r = b / a; d = r > 1 ? r - 1 : 1 - r;
    printf "%.3f %s", r, (d <= 0.10 ? "within" : "beyond") }')
  echo "peak after $firstMin min: $firstPeak MiB, after $lastMin min: $lastPeak MiB, ratio ${verdict% *} (${verdict#* } 10 %)"
  [ "${verdict#* }" = within ] || steady=0
else
  echo "peak: fewer than two reports of play, nothing to compare"
fi
[ "$code" -eq 0 ] && [ "$reports" -eq 0 ] && [ "$steady" -eq 1 ]
