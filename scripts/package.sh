#!/usr/bin/env bash
# Makes the Debian package of the game, mooncap_<version>_<arch>.deb, from a Release build.
#
#   ./scripts/package.sh [--build DIR] [--out DIR] [--no-build] [--no-screenshots] [--lintian]
#
#   --build DIR        the build tree (default build/package, configured here as a Release build when new)
#   --out DIR          where the package and the software centre's screenshots go (default build/)
#   --no-build         take the build tree as it is (a test that already built it)
#   --no-screenshots   do not make the screenshots (they take a few seconds of headless play)
#   --lintian          run lintian on the package afterwards and fail on an error
#   (MOONCAP_JOBS=N in the environment limits the build's parallel jobs; default: every processor)
# Layout (Debian's games layout, see the README): /usr/games/mooncap, /usr/share/games/mooncap/assets, the
# menu entry, icons, AppStream metainfo and manual page in /usr/share, the copyright file and changelog in
# /usr/share/doc/mooncap. Dependencies: what dpkg-shlibdeps finds in the program, and the font packages.
set -euo pipefail
umask 022
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/package
out=$root/build
do_build=1
screenshots=1
run_lintian=0
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(realpath -m "$2"); shift ;;
    --out) out=$(realpath -m "$2"); shift ;;
    --no-build) do_build=0 ;;
    --no-screenshots) screenshots=0 ;;
    --lintian) run_lintian=1 ;;
    -h|--help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "package.sh: unknown option '$1' (see --help)" >&2; exit 2 ;;
  esac
  shift
done
for tool in dpkg-deb dpkg-shlibdeps gzip; do
  command -v $tool >/dev/null || { echo "package.sh: $tool is missing (package dpkg-dev; see scripts/packages-test.txt)" >&2; exit 1; }
done

if [ $do_build = 1 ]; then
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMOONCAP_TESTS=OFF >/dev/null
  fi
  cmake --build "$build" -j"${MOONCAP_JOBS:-$(nproc)}" --target mooncap mooncap_assets mooncap_packaging
fi
[ -x "$build/src/mooncap" ] && [ -f "$build/packaging/package.env" ] ||
  { echo "package.sh: $build holds no built game (run without --no-build)" >&2; exit 1; }
# shellcheck source=/dev/null
. "$build/packaging/package.env"
version=$("$build/src/mooncap" --version | sed -n 's/^mooncap //p')
arch=$(dpkg --print-architecture)
[ -n "$version" ] || { echo "package.sh: $build/src/mooncap --version gave no version" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/mooncap-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
stage=$work/root
MOONCAP_INSTALL_LAYOUT=games DESTDIR=$stage cmake --install "$build" --prefix /usr --strip >/dev/null

doc=$stage/usr/share/doc/mooncap
mkdir -p "$doc"
install -m 644 "$MOONCAP_SOURCE_DIR/packaging/copyright" "$doc/copyright"
{
  echo "mooncap ($version) unstable; urgency=medium"
  echo
  echo "  * Release $version."
  echo
  echo " -- Mooncap <dev@mooncap.example>  $(LC_ALL=C date -uR -d "$MOONCAP_RELEASE_DATE 12:00")"
} | gzip -9n > "$doc/changelog.gz"

# The software centre's screenshots, by the packaged game itself (the metainfo names them on the studio's
# site, where they are uploaded with each release).
shoot() { # file, options...
  local file=$1; shift
  "$stage/usr/games/mooncap" --headless --data-dir "$work/shots/$file" --screenshot "$out/screenshots/$file" "$@" \
    2> "$work/shot.log" || { cat "$work/shot.log" >&2; echo "package.sh: the screenshot $file failed" >&2; exit 1; }
}
if [ $screenshots = 1 ]; then
  mkdir -p "$out/screenshots"
  shoot mooncap-home.png --frames 420
  shoot mooncap-dressup.png --frames 240 --scene DressUpScene --character Pipkin
  shoot mooncap-paint.png --frames 240 --scene PaintScene --character Pipkin
fi

# dpkg-shlibdeps reads the package's name from a debian/control beside where it runs.
mkdir -p "$work/source/debian"
printf 'Source: mooncap\n\nPackage: mooncap\nArchitecture: any\n' > "$work/source/debian/control"
shlibs=$(cd "$work/source" && dpkg-shlibdeps -O "$stage/usr/games/mooncap" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
[ -n "$shlibs" ] || { echo "package.sh: dpkg-shlibdeps found no libraries in the program" >&2; exit 1; }

chmod -R u+rwX,go+rX,go-w "$stage"
mkdir -p "$stage/DEBIAN"
(cd "$stage" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum > DEBIAN/md5sums)
installed_size=$(du -sk --exclude=DEBIAN "$stage" | cut -f1)
cat > "$stage/DEBIAN/control" <<EOF
Package: mooncap
Version: $version
Architecture: $arch
Maintainer: Mooncap <dev@mooncap.example>
Installed-Size: $installed_size
Depends: $shlibs, fonts-comic-neue, fonts-dejavu-core
Recommends: xdg-utils
Section: games
Priority: optional
Homepage: https://www.mooncap.example/
Description: Halloween dress-up and face-paint game for young children
 Pick one of eight friendly characters, drag Halloween costumes onto them
 or paint their faces with colours, glitter and stickers, and see them
 dance on the home screen. Spoken tutorials show the way, so no reading is
 needed. Looks and painted faces are kept for the next time.
 .
 A parent section behind a parental gate holds the sound switches and the
 studio's links.
EOF
chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"

mkdir -p "$out"
deb=$out/mooncap_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "$deb"
if [ $run_lintian = 1 ]; then
  lintian --fail-on error "$deb"
fi
