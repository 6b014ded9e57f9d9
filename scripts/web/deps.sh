#!/usr/bin/env bash
# Builds the C libraries the game links (zlib, libpng, FreeType, SDL2, SDL2_ttf) to WebAssembly from Debian's
# source packages, with Debian's emscripten, and prints the folder they were installed into.
# The folder is <cache>/<key>: the key names every source version, the compiler's version and this script's
# own checksum, so a second run finds it and builds nothing; a change of any of them builds a new one.
# <cache> is $MOONCAP_WEB_DEPS_DIR when set, else the user's cache (${XDG_CACHE_HOME:-~/.cache}/mooncap/web-deps),
# outside the tree, so a fresh clone of the game (as CI makes) finds the libraries built by an earlier one.
# Needs Debian's source index (deb-src); web.sh makes sure it is there.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cache="${MOONCAP_WEB_DEPS_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/mooncap/web-deps}"
jobs="${MOONCAP_WEB_JOBS:-$(nproc)}"
sources=(zlib libpng1.6 freetype libsdl2 libsdl2-ttf)

version_of() { # the version apt-get source would fetch
  apt-get source --print-uris "$1" 2>/dev/null | sed -n "s/.* $1_\(.*\)\.dsc .*/\1/p" | head -1
}
key_parts=()
for s in "${sources[@]}"; do
  v="$(version_of "$s")"
  if [[ -z "$v" ]]; then
    echo "No Debian source package $s is known to apt (is the deb-src index there? run: apt-get update)" >&2
    exit 1
  fi
  key_parts+=("$s-$v")
done
emcc_version="$(emcc --version | sed -n '1s/.*) \([0-9.]*\).*/\1/p')"
# Comments and the cache's place do not change what is built.
recipe="$(grep -v -e '^ *#' -e '^cache=' "$0" | sha256sum | cut -c1-12)"
key="$(printf '%s\n' "${key_parts[@]}" "emcc-$emcc_version" "recipe-$recipe" | sha256sum | cut -c1-16)"
prefix="$cache/$key"
if [[ -f "$prefix/.complete" ]]; then
  echo "$prefix"
  exit 0
fi
# A second build of the same libraries (another checkout, a CI run) waits for this one, then finds them.
mkdir -p "$cache"
exec 9>"$cache/$key.lock"
if ! flock -n 9; then
  echo "Waiting for another build of the web libraries into $prefix" >&2
  flock 9
fi
if [[ -f "$prefix/.complete" ]]; then
  echo "$prefix"
  exit 0
fi

work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
log="$work/build.log"
echo "Building the web libraries once into $prefix (${key_parts[*]}, emcc $emcc_version); log: $log" >&2
(cd "$work" && apt-get source -q "${sources[@]}") >>"$log" 2>&1 || {
  echo "apt-get source failed; see $log" >&2
  exit 1
}
source_dir() { find "$work" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }

# emcc's JavaScript tools need Debian's node-acorn, which a Node.js from elsewhere does not look for.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
export CFLAGS="-O2" CXXFLAGS="-O2"
export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig" PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
cmake_build() { # name source-dir cmake-options...
  local name="$1" dir="$2"
  shift 2
  echo "  $name" >&2
  {
    emcmake cmake -S "$dir" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
    cmake --build "$work/build-$name" -j"$jobs"
    cmake --install "$work/build-$name"
  } >>"$log" 2>&1 || {
    echo "Building $name failed; the end of $log:" >&2
    tail -20 "$log" >&2
    exit 1
  }
}

# Debian's zlib source leaves out the Windows files its CMake build lists: its own configure script builds it.
echo "  zlib" >&2
(cd "$(source_dir zlib)" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j"$jobs" install) \
  >>"$log" 2>&1 || { echo "Building zlib failed; the end of $log:" >&2; tail -20 "$log" >&2; exit 1; }
cmake_build libpng "$(source_dir libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$prefix" -DSKIP_INSTALL_PROGRAMS=ON
cmake_build freetype "$(source_dir freetype)" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix"
cmake_build sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
cmake_build sdl2_ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
  -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"

# Header-only libraries the game uses, from the host's Debian packages, so that the cross build can look in
# this folder alone (the host's /usr/include must stay out of it).
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -r /usr/include/nlohmann /usr/include/stb "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
printf '%s\n' "${key_parts[@]}" "emcc-$emcc_version" >"$prefix/.complete"
rm -rf "$work"
echo "$prefix"
