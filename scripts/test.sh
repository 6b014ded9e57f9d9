#!/usr/bin/env bash
# Sets up, builds and runs every test: a format check, a warnings-as-errors build, clang-tidy, the browser build
# played in headless Chromium, then the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, then
# each fuzz target for a short fixed time.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# The browser test's toolchain, browser and Node.js are part of the test command: a machine without them
# installs them here (root steps, as for the game's packages) rather than skipping the test.
"$root/scripts/setup.sh" packages.txt packages-test.txt packages-web.txt || exit 1
command -v npm >/dev/null || "$root/scripts/setup.sh" packages-web-npm.txt || exit 1
"$root/scripts/web/deb-src.sh" || exit 1
. "$root/scripts/as-user.sh" # started with sudo: the tests run as the user who typed it
jobs="$(nproc)"
status=0

run_suite() { # name, build dir, extra cmake flags...
  local name="$1" dir="$2"; shift 2
  echo "== $name: configure and build"
  cmake -S "$root" -B "$dir" -DMOONCAP_WERROR=ON "$@" >/dev/null || return 1
  cmake --build "$dir" -j"$jobs" || return 1
  echo "== $name: tests"
  (cd "$dir" && ctest --output-on-failure -j"$jobs" --timeout 300) || return 1
}

# Every C++ file of ours in the house style (.clang-format): `clang-format -i FILE` mends one it names.
echo "== format"
( cd "$root" && { git ls-files '*.cpp' '*.h' 2>/dev/null || find engine src tests bench tools -name '*.cpp' -o -name '*.h'; } |
  xargs clang-format --dry-run -Werror ) || { echo "!! format check failed: run clang-format -i on the files named above"; status=1; }

# The benchmarks are compiled here too (not run), so they cannot rot unnoticed.
run_suite "plain" "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOONCAP_BENCH=ON || status=1
# clang-tidy's fault checks (.clang-tidy) over every file the plain build compiles; MOONCAP_TIDY=changed checks
# only the files changed against main (scripts/tidy.sh BUILD_DIR [--changed] runs it alone).
echo "== tidy"
tidy_mode=(); [[ "${MOONCAP_TIDY:-all}" == changed ]] && tidy_mode=(--changed)
"$root/scripts/tidy.sh" "$root/build/test" "${tidy_mode[@]}" || { echo "!! tidy check failed: mend the faults named above"; status=1; }
# Every system package the plain build used must come from scripts/packages*.txt, so a fresh machine builds too.
echo "== packages"; "$root/scripts/check-packages" "$root/build/test" "$root/scripts/packages.txt" "$root/scripts/packages-test.txt" || { echo "!! package check failed: add the package(s) named above to scripts/packages.txt or scripts/packages-test.txt"; status=1; }
# The browser build of the same tree, played in Debian's headless Chromium (scripts/web-test.sh). The plain
# build above makes its pictures and sounds and the desktop picture it is compared with; the web libraries
# are built once into the user's cache (scripts/web/deps.sh).
echo "== browser"
MOONCAP_WEB_HOST_BUILD="$root/build/test" MOONCAP_WEB_BUILD="$root/build/test-web" \
MOONCAP_WEB_TEST_DIR="$root/build/test-web-run" MOONCAP_WEB_JOBS="$jobs" \
  "$root/scripts/web-test.sh" || { echo "!! browser test failed (build/test-web-run holds its screenshots)"; status=1; }
"$root/scripts/check-packages" "$root/build/test-web" || { echo "!! package check of the browser build failed: add the package(s) named above to scripts/packages-web.txt"; status=1; }
# The sanitizer run opens no display: SDL's dummy video driver, and the headless platform draws in memory.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite "sanitizers" "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DMOONCAP_SANITIZE=ON || status=1

if [[ -x "$root/scripts/fuzz.sh" ]]; then
  echo "== fuzzing"
  "$root/scripts/fuzz.sh" "${MOONCAP_FUZZ_SECONDS:-15}" || status=1
fi

if [[ $status -ne 0 ]]; then echo "TESTS FAILED"; else echo "ALL TESTS PASSED"; fi
exit $status
