# The Debian package, built by `cpack -G DEB` in the build folder from what `cmake --install` installs.
# Libraries the programs link are found by dpkg-shlibdeps; the Qt Quick modules the QML loads at run time
# are no link dependency, so they are named here.
set(CPACK_PACKAGE_NAME zentaro)
set(CPACK_PACKAGE_VENDOR "The Zentaro developers")
set(CPACK_PACKAGE_CONTACT "The Zentaro developers <${ZENTARO_SUPPORT_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator whose keypad lives in desktop widgets and a panel too")
set(CPACK_PACKAGE_DESCRIPTION "Zentaro is a calculator whose complete keypad lives in its app, in desktop
widgets, in a panel in the notification area and in the zentaro command line. All of them edit one shared
calculation and one history.")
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

include(CPack)
