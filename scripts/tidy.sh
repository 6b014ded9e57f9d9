#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over our C++ files, using the compile commands of a configured
# build (CMAKE_EXPORT_COMPILE_COMMANDS is on). Every finding is an error; the exit code is 1 when there is any.
#   scripts/tidy.sh BUILD_DIR            every file the build compiles (engine, src, tests, bench, tools)
#   scripts/tidy.sh BUILD_DIR --changed  only the files changed against the merge base with main (a .h brings
#                                        its .cpp), for a quick look while working
# MOONCAP_TIDY_JOBS sets how many files are checked at once (default: every processor).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:?usage: scripts/tidy.sh BUILD_DIR [--changed]}"
mode="${2:-all}"
tidy="$(command -v clang-tidy-14 || command -v clang-tidy)" ||
  { echo "tidy.sh: clang-tidy is not installed (scripts/packages-test.txt lists it)" >&2; exit 2; }
[[ -f "$build/compile_commands.json" ]] ||
  { echo "tidy.sh: $build/compile_commands.json is missing; configure that build first" >&2; exit 2; }

# Our translation units as the build knows them (generated sources under the build folder are not ours).
mapfile -t files < <(python3 -c '
import json, os, sys
root = os.path.realpath(sys.argv[2])
for entry in json.load(open(sys.argv[1])):
    path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    rel = os.path.relpath(path, root)
    if rel.split(os.sep)[0] in ("engine", "src", "tests", "bench", "tools"):
        print(rel)' "$build/compile_commands.json" "$root" | sort -u)

if [[ "$mode" == "--changed" ]]; then
  base="$(git -C "$root" merge-base HEAD main 2>/dev/null)" || { echo "tidy.sh: no merge base with main" >&2; exit 2; }
  mapfile -t changed < <(git -C "$root" diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h' | sed 's/\.h$/.cpp/' | sort -u)
  mapfile -t files < <(comm -12 <(printf '%s\n' "${files[@]}") <(printf '%s\n' "${changed[@]}"))
elif [[ "$mode" != "all" ]]; then
  echo "tidy.sh: unknown mode '$mode' (--changed, or nothing for every file)" >&2; exit 2
fi
[[ ${#files[@]} -gt 0 ]] || { echo "tidy.sh: no files to check"; exit 0; }

echo "tidy.sh: ${#files[@]} files"
# -Wno-error: a build configured with MOONCAP_WERROR would otherwise turn the compiler's warnings (clang's, which
# differ a little from GCC's) into errors here; they are the compiler's to report.
cd "$root" && printf '%s\n' "${files[@]}" |
  xargs -P "${MOONCAP_TIDY_JOBS:-$(nproc)}" -n 4 "$tidy" -p "$build" --quiet --extra-arg=-Wno-error \
    2> >(grep -v -e 'warnings\? generated\.$' -e '^Suppressed [0-9]* warnings' -e 'Use -header-filter' >&2)
status=$?
[[ $status -eq 0 ]] || echo "tidy.sh: clang-tidy found the faults above (or could not read a file)"
exit $((status == 0 ? 0 : 1))
