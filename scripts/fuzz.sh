#!/usr/bin/env bash
# Builds the libFuzzer targets with clang-14 in a build folder of their own and runs each one for a
# fixed time. Exits non-zero when a target crashes, leaks, hangs, asks for more than 256 MiB in one
# allocation or fails to build.
#
# Usage: scripts/fuzz.sh [seconds per target, default 20]
# Environment: MOONCAP_FUZZ_BUILD_DIR (default: build/fuzz in the repository), JOBS (default: nproc).
set -euo pipefail

seconds="${1:-20}"
case "$seconds" in
  ''|*[!0-9]*) echo "usage: $0 [seconds per target]" >&2; exit 2 ;;
esac
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MOONCAP_FUZZ_BUILD_DIR:-$root/build/fuzz}"
jobs="${JOBS:-$(nproc)}"

CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOONCAP_FUZZ=ON >/dev/null
cmake --build "$build" -j "$jobs" --target mooncap_fuzzers

# Small valid inputs to start from, so that the fuzzer begins inside the formats.
seed() { # target name, then the seed as base64
  mkdir -p "$build/corpus/$1"
  printf '%s' "$3" | base64 -d >"$build/corpus/$1/seed-$2"
}
seed fuzz_png gray8 iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAAAAAC4HznGAAAABGdBTUEAALGPC/xhBQAAABBJREFUeNpjYGj4zyCgYAAACKMB4G9h59EAAAAASUVORK5CYII=
seed fuzz_png palette iVBORw0KGgoAAAANSUhEUgAAAAQAAAACAgMAAAACxpXwAAAADFBMVEX/AAAA/wAAAP/////7AGD2AAAAAnRSTlMAgJsrThgAAAAMSURBVHjaY5BmeAIAATkBAHuZQjcAAAAASUVORK5CYII=
seed fuzz_png rgb16 iVBORw0KGgoAAAANSUhEUgAAAAIAAAACEAIAAACtREYwAAAAAXNSR0IArs4c6QAAABlJREFUeNpjYGBkYmZh/f/v75/fvxgEkAAAZ/EGu99RbD8AAAAASUVORK5CYII=
seed fuzz_png gray1 iVBORw0KGgoAAAANSUhEUgAAAAgAAAACAQAAAABN76BAAAAADElEQVR42mNYxRAKAAJXAQBYssojAAAAAElFTkSuQmCC
seed fuzz_png grayalpha iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNocAAAAUMAwcxw4uoAAAAASUVORK5CYII=
seed fuzz_png interlaced iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAFoEvQfAAAADUlEQVR42mMQUDBwAAABRQChjtg0XwAAAABJRU5ErkJggg==
seed fuzz_preferences full "$(printf '%s' '{"version": 1, "int": {"MUSIC_ON_OFF": 1, "n": -2147483648}, "float": {"f": 0.5}, "string": {"s": "K\u00fcrbis"}}' | base64 -w0)"
seed fuzz_preferences empty "$(printf '%s' '{"version": 1}' | base64 -w0)"
seed fuzz_clip_binder bindings "$(printf '%s' '{"name": "T", "m_ClipBindings": [{"Name": "VO/21_Hmmmm", "Discription": "x", "audioClip": "audio/vo/a.ogg"}, {"Name": "B", "audioClip": ""}]}' | base64 -w0)"
mkdir -p "$build/corpus/fuzz_ogg"
cp "$root"/tests/data/sounds/*.ogg "$build/corpus/fuzz_ogg/"
mkdir -p "$build/corpus/fuzz_rig_loader"
cp "$root"/assets/rigs/*.json "$build/corpus/fuzz_rig_loader/"
mkdir -p "$build/corpus/fuzz_animator_controller"
cp "$root"/assets/data/animators/*.json "$build/corpus/fuzz_animator_controller/"
mkdir -p "$build/corpus/fuzz_character_catalogue"
cp "$root"/assets/data/characters/characters.json "$root"/assets/data/characters/animations.json "$build/corpus/fuzz_character_catalogue/"
mkdir -p "$build/corpus/fuzz_paint_catalogue"
cp "$root"/assets/data/paint/paint.json "$build/corpus/fuzz_paint_catalogue/"

# Deep nesting once overflowed the stack of every loader: each JSON target starts from a few hundred
# kilobytes of brackets, bare and inside a value of its own format.
repeat() { # text, times
  local out="" i
  for ((i = 0; i < $2; ++i)); do out+="$1"; done
  printf '%s' "$out"
}
lists="$(repeat '[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[' 4000)" # 200 000 brackets
objects="$(repeat '{"a":{"a":{"a":{"a":{"a":' 8000)"                       # 40 000 objects
deep() { # target name, seed name, text
  mkdir -p "$build/corpus/$1"
  printf '%s' "$3" >"$build/corpus/$1/deep-$2"
}
for target in fuzz_preferences fuzz_clip_binder fuzz_rig_loader fuzz_animator_controller fuzz_character_catalogue fuzz_paint_catalogue; do
  deep "$target" lists "$lists"
  deep "$target" objects "$objects"
done
deep fuzz_preferences value "{\"version\": 1, \"int\": {\"a\": $lists}}"
deep fuzz_clip_binder value "{\"m_ClipBindings\": [{\"Name\": \"A\", \"audioClip\": $lists}]}"
deep fuzz_rig_loader value "{\"bones\": [{\"name\": \"root\", \"x\": $lists}]}"
deep fuzz_animator_controller value "{\"states\": [{\"name\": \"A\", \"clip\": $objects}]}"
deep fuzz_character_catalogue value "{\"DressupDatas\": [{\"CharacterType\": $lists}]}"
deep fuzz_paint_catalogue value "{\"m_Colors\": [{\"ColorType\": \"ColorRed\", \"Color\": $lists}]}"

# Chunk names help the PNG fuzzer reach chunk handling it would not guess byte by byte.
mkdir -p "$build/dict"
printf '"%s"\n' IHDR IDAT IEND PLTE tRNS gAMA sRGB iCCP cHRM sBIT bKGD hIST pHYs sPLT tIME tEXt zTXt iTXt eXIf >"$build/dict/fuzz_png"
printf '"%s"\n' OggS '\x01vorbis' '\x03vorbis' '\x05vorbis' BCV >"$build/dict/fuzz_ogg"
cat >"$build/dict/fuzz_preferences" <<'DICT'
"\"version\""
"\"int\""
"\"float\""
"\"string\""
"true"
"null"
"1e39"
"2147483648"
"-2147483649"
"\\u0000"
"\\ud800"
DICT

failed=()
for program in "$build"/tests/fuzz/fuzz_*; do
  if [ ! -f "$program" ] || [ ! -x "$program" ]; then continue; fi
  name="$(basename "$program")"
  mkdir -p "$build/corpus/$name" "$build/artifacts"
  dict=()
  [ -f "$build/dict/$name" ] && dict=(-dict="$build/dict/$name")
  echo "== $name for ${seconds}s"
  if "$program" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 -print_final_stats=1 \
       -artifact_prefix="$build/artifacts/$name-" "$build/corpus/$name" 2>"$build/$name.log"; then
    tail -n 12 "$build/$name.log" | grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' || true
  else
    echo "!! $name failed; log: $build/$name.log, inputs: $build/artifacts/"
    tail -n 40 "$build/$name.log"
    failed+=("$name")
  fi
done

if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzzing found problems in: ${failed[*]}" >&2
  exit 1
fi
echo "fuzzing found no problems"
