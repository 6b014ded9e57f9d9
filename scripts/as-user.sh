# Sourced by play.sh and test.sh once the packages are in place: a command started with sudo goes on as the
# user who typed it, so the game saves into that user's home folder and the build files stay theirs.
# (A real root shell, as in a CI container, stays root: that is the user who typed it.)
if [[ $(id -u) -eq 0 && -n "${SUDO_USER:-}" && "${SUDO_USER}" != root ]]; then
  echo "Going on as $SUDO_USER (only the packages needed root)"
  if command -v runuser >/dev/null; then
    exec runuser -u "$SUDO_USER" -- "$0" "$@" # keeps DISPLAY and the rest; HOME becomes the user's
  fi
  exec sudo -u "$SUDO_USER" -H --preserve-env=DISPLAY,XAUTHORITY,WAYLAND_DISPLAY,XDG_RUNTIME_DIR,MOONCAP_BUILD_DIR,MOONCAP_DATA_DIR -- "$0" "$@"
fi
