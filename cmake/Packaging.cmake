# Installation (cmake --install) and the Debian package (cpack -G DEB).
include(GNUInstallDirs)

set(ORLENTA_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/orlenta)

install(TARGETS orlenta-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET orlenta)
  install(TARGETS orlenta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The desktop menu's entry starts the program in a per-user copy of the demo data.
  install(PROGRAMS res/orlenta-desktop DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES res/orlenta.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  foreach(size 16 32 48 256)
    install(FILES res/icons/orlenta-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME orlenta.png)
  endforeach()
endif()
# The help page and the demo data set, a working folder to copy and start from.
install(DIRECTORY help/ DESTINATION ${ORLENTA_SHARE_DIR}/help)
install(DIRECTORY demo/ DESTINATION ${ORLENTA_SHARE_DIR}/demo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orlenta)
set(CPACK_PACKAGE_VENDOR "Orlenta")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for the weekly AI-traffic timetable of one FS2002 airport")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orlenta developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Russian texts for the buttons and file dialogs, the opener of the help page, and wine for
# the traffic tools, which are Windows programs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "wine")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
