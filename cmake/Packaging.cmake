# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by `cpack` in the build folder (scripts/package does it all).
# Configure with CMAKE_INSTALL_PREFIX=/usr: the program finds its help file at the path fixed
# when it was configured, so the package installs under that same prefix.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lorvane)
set(CPACK_PACKAGE_VENDOR "Lorvane developers")
set(CPACK_PACKAGE_CONTACT "Lorvane developers <dev@lorvane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculatrice d'heures et de durées")
set(CPACK_PACKAGE_DESCRIPTION [[
Lorvane additionne et soustrait des heures, et calcule sur des durées
données en heures, minutes et secondes : addition, soustraction,
multiplication et division. Son interface est en français.]])
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries the binary links (Qt 6 Widgets, Svg, DBus, libstdc++...),
# and with libQt6Svg the SVG icon engine that theme pictures use; these it cannot see: Qt's own
# French texts, the fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation, fonts-dancingscript")
# Qt's Wayland platform: without it the program runs through Xwayland on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
