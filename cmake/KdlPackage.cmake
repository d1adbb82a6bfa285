# The packages: the tarball of the portable folder (TGZ, every file of a plain install) and the
# Debian package of the system layout (DEB, the component "system" installed under /usr).
# CPack reads the settings that differ by generator from KdlCPackOptions.cmake.

set(CPACK_PACKAGE_NAME "KDL-Calculator")
set(CPACK_PACKAGE_VENDOR "KDL-Calculator developers")
set(CPACK_PACKAGE_CONTACT "KDL-Calculator developers <developers@kdl-calculator.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Works out a vehicle's fuel consumption from one tankful")
# Kept apart: including CPack leaves the source package's name in CPACK_PACKAGE_FILE_NAME.
set(KDL_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}")
set(CPACK_PACKAGE_FILE_NAME "${KDL_PACKAGE_FILE_NAME}")
set(CPACK_GENERATOR TGZ)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_STRIP_FILES ON)

# The Debian package. Its libraries' packages are worked out from the binaries (shlibdeps);
# what the binaries load at run time by name is listed: Qt's SQLite driver for the fuel log,
# the platform plugins for the window, Qt's own translations and the fonts it is laid out in.
set(CPACK_DEBIAN_PACKAGE_NAME "kdlc")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KDL_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[KDL-Calculator works out a vehicle's fuel consumption from one tankful: the
odometer readings, the fuel filled and the price per unit give the total
price, the distance, the distance per unit of fuel, the fuel per 100 distance
units and the cost per distance unit. It keeps a log of every tankful with
totals, a chart and CSV export and import. Every text of its window comes
from a language file; kdlc-lng writes, checks and completes those files.]=])
set(KDL_DEBIAN_VERSION "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")

# The package's changelog, made from its template with this version; gzip -n keeps no date,
# so the same sources give the same package.
set(KDL_DEBIAN_CHANGELOG "${PROJECT_BINARY_DIR}/packaging/debian/changelog.Debian")
configure_file("${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in" "${KDL_DEBIAN_CHANGELOG}"
    @ONLY)
add_custom_command(OUTPUT "${KDL_DEBIAN_CHANGELOG}.gz"
    COMMAND gzip -9nkf "${KDL_DEBIAN_CHANGELOG}"
    DEPENDS "${KDL_DEBIAN_CHANGELOG}" VERBATIM)
add_custom_target(kdlc_debian_changelog ALL DEPENDS "${KDL_DEBIAN_CHANGELOG}.gz")
install(FILES "${KDL_DEBIAN_CHANGELOG}.gz" DESTINATION share/doc/kdlc ${KDL_SYSTEM_INSTALL})

set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/KdlCPackOptions.cmake")
include(CPack)
