#!/usr/bin/env bash
# The browser test: builds the browser build (scripts/web.sh --build-only), makes the desktop's headless
# picture of the home screen to compare with, installs the test's npm packages from their lock file (npm ci)
# and plays the page in Debian's headless Chromium (tests/web/browser_test.mjs). Output and screenshots go to
# build/web-test/ ($MOONCAP_WEB_TEST_DIR). Ends with "N passed, N failed".
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/web.sh" --build-only
. "$root/scripts/as-user.sh"
out="${MOONCAP_WEB_TEST_DIR:-$root/build/web-test}"
host="${MOONCAP_WEB_HOST_BUILD:-$root/build/web-host}"
rm -rf "$out"
mkdir -p "$out"

# The desktop's headless home screen at 1280x720, 4 s after it opened, from a fresh data folder: the browser
# test takes its picture 4 s after the page's home screen opened.
cmake --build "$host" -j"${MOONCAP_WEB_JOBS:-$(nproc)}" --target mooncap >/dev/null
printf 'wait 4\nscreenshot %s\n' "$out/native_home.png" >"$out/home.script"
"$host/src/mooncap" --headless --size 1280x720 --data-dir "$out/native-data" --scene MainMenuScene \
  --script "$out/home.script" >/dev/null 2>"$out/native.log" || { cat "$out/native.log" >&2; exit 1; }

cd "$root/tests/web"
if ! command -v npm >/dev/null; then "$root/scripts/setup.sh" packages-web-npm.txt; fi
npm ci --no-audit --no-fund --loglevel=error >/dev/null
node browser_test.mjs --site "${MOONCAP_WEB_BUILD:-$root/build/web}/site" --reference "$out/native_home.png" --out "$out"
