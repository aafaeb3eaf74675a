# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built by `cpack -G DEB` in the build folder from what `cmake --install` installs.
# Libraries the programs link are found by dpkg-shlibdeps; the Qt Quick modules the QML loads at run time
# are no link dependency, so they are named here.
set(CPACK_PACKAGE_NAME zentaro)
set(CPACK_PACKAGE_VENDOR "The Zentaro developers")
set(CPACK_PACKAGE_CONTACT "The Zentaro developers <${ZENTARO_SUPPORT_ADDRESS}>")
# Debian shows the summary after the package's name and the description as it is written: lines stay under
# 80 columns with the leading space dpkg adds.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator with its keypad in desktop widgets and a panel")
set(CPACK_PACKAGE_DESCRIPTION "Zentaro is a calculator whose complete keypad lives in its app, in
desktop widgets, in a panel in the notification area and in the zentaro
command line. All of them edit one shared calculation and one history.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ZENTARO_HOMEPAGE_ADDRESS}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-layouts, qml6-module-qtquick-templates, qml6-module-qtquick-window, qml6-module-qtqml-workerscript")
# Wayland sessions, SVG icons of the icon theme, and opening links and mail.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, libqt6svg6, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "feedbackd")

set(ZENTARO_DEBIAN_VERSION "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")

# The package's licence statement and changelog, where Debian looks for them. The changelog is compressed
# without a name or time stamp, so that the same sources give the same package.
set(ZENTARO_PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zentaro)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
  COMMAND ${ZENTARO_GZIP} -9nkf ${PROJECT_BINARY_DIR}/packaging/changelog.Debian
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.Debian
  VERBATIM)
add_custom_target(package-changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
  DESTINATION ${ZENTARO_PACKAGE_DOC_DIR})
# What lintian is told to expect of this package, each with its reason (packaging/lintian-overrides).
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME zentaro)

include(CPack)
