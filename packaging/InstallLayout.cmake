# Where `cmake --install` puts the game. Two layouts, chosen when installing by MOONCAP_INSTALL_LAYOUT in the
# environment (so one build serves both):
#   (unset)  <prefix>/bin/mooncap    and <prefix>/share/mooncap/assets        (GNUInstallDirs' bin and share)
#   games    <prefix>/games/mooncap  and <prefix>/share/games/mooncap/assets  (the Debian package, /usr)
# The program finds its assets from its own folder in either (src/app/AssetLocation.h).
include(GNUInstallDirs)
file(RELATIVE_PATH MOONCAP_INSTALLED_ASSETS_RELATIVE /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_DATADIR}/mooncap/assets)
