#!/usr/bin/env bash
# Makes sure apt knows Debian's source packages (deb-src), which the browser build's libraries are built from.
# Adding the index is a root step, as installing a package is: as root it is done here, as a user with sudo, and
# otherwise the lines to run as root are printed. The source index is a copy of the binary one's entries.
set -euo pipefail
if apt-get source --print-uris libsdl2 >/dev/null 2>&1; then exit 0; fi
list=/etc/apt/sources.list.d/mooncap-deb-src.sources
if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
  entries="$(sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources)"
else
  list=/etc/apt/sources.list.d/mooncap-deb-src.list
  entries="$(grep -h '^deb ' /etc/apt/sources.list 2>/dev/null | sed 's/^deb /deb-src /')"
fi
if [[ -z "$entries" ]]; then
  echo "No Debian package source is configured to copy for the source index; add a deb-src line by hand." >&2
  exit 1
fi
echo "The browser build needs Debian's source packages: adding their index as $list (a root step)"
if [[ $(id -u) -eq 0 ]]; then
  printf '%s\n' "$entries" >"$list"
  apt-get update -q
  exit 0
fi
if command -v sudo >/dev/null && printf '%s\n' "$entries" | sudo tee "$list" >/dev/null && sudo apt-get update -q; then
  exit 0
fi
echo "Could not add it. As root, write these lines to $list and run apt-get update:" >&2
printf '%s\n' "$entries" >&2
exit 1
