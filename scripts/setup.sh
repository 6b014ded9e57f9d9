#!/usr/bin/env bash
# Installs the Debian packages listed in the given files that are missing; nothing else needs root.
# As root it runs apt-get; as a user it runs "sudo apt-get" when sudo is there (sudo asks for the password),
# and otherwise, or when that fails, prints the exact line to run as root and fails.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
wanted=()
for list in "$@"; do
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    wanted+=("$pkg")
  done < "$here/$list"
done
missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
install_line="apt-get install -y --no-install-recommends ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if [[ $(id -u) -eq 0 ]]; then
  echo "Installing: ${missing[*]}"
  apt-get update -q
  $install_line
  exit 0
fi
if command -v sudo >/dev/null; then
  echo "Installing the missing Debian packages with sudo: ${missing[*]}"
  if sudo apt-get update -q && sudo $install_line; then
    exit 0
  fi
  echo "sudo could not install them." >&2
fi
echo "Missing Debian packages. Install them as root, then run this again:" >&2
echo "  apt-get update && $install_line" >&2
exit 1
