# `make package`: a Debian package of the installed tree. Configure with
# CMAKE_INSTALL_PREFIX=/usr and CMAKE_INSTALL_SYSCONFDIR=/etc, so the
# installation file lands in /etc/xdg where the desktop looks for it.
set(MENSOR_PACKAGE_MAINTAINER "Veltrana <maker@example.org>"
    CACHE STRING "Maintainer named in the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mensor2)
set(CPACK_PACKAGE_VENDOR Veltrana)
set(CPACK_PACKAGE_CONTACT "${MENSOR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "converter of historical units of measure")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Mensor converts a value between historical units of measure (Egyptian,"
    "Greek, Roman, Byzantine, Arabian and English) and the units in use today:"
    "areas, distances, liquids, money, weights, dry measures and temperatures."
    "It comes as a desktop program and as the command-line converter"
    "mensor2-convert.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MENSOR_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without them the program still runs on X11 and through XWayland, and Qt's
# own dialogs (message-box buttons, the colour dialog) stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A cross build packs for its target, named from the compiler's GNU triplet
# (aarch64-linux-gnu: arm64); dpkg-shlibdeps needs DEB_HOST_ARCH set to it.
if(CMAKE_CROSSCOMPILING AND CMAKE_LIBRARY_ARCHITECTURE)
    execute_process(COMMAND dpkg-architecture -t${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
                    OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
# The installation file is the administrator's to edit: an upgrade keeps
# their copy, and only a purge removes it.
set(MENSOR_CONFFILES ${PROJECT_BINARY_DIR}/debian/conffiles)
file(WRITE ${MENSOR_CONFFILES} "${MENSOR_INSTALL_CONFIG_DIR}/xdg/Mensor2-installation.ini\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${MENSOR_CONFFILES})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
