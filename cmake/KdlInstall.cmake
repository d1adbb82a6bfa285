# Installation into one self-contained folder that may be moved anywhere, and the tarball of
# that folder. The folder holds the executables at its top, beside them language/ with every
# shipped language (read by the program) and the program's settings file (written there at
# run time), a desktop entry, the icons and the script that registers the entry for the
# current user. Nothing inside names an absolute path: the register script works out where
# the folder lies when it runs.
#
#   cmake --install build/release --prefix ~/KDL-Calculator
#   cpack -G TGZ            (in the build folder)

# The PNG sizes desktops look for in the hicolor theme; the SVG goes in as scalable.
set(KDL_ICON_SIZES 16 22 24 32 48 64 128 256)
set(KDL_ICON_SVG "${PROJECT_SOURCE_DIR}/src/app/resources/kdlc.svg")
set(KDL_ICON_FOLDER "${PROJECT_BINARY_DIR}/packaging/icons/hicolor")

# The PNG icons are drawn from the SVG at build time, so the SVG stays their one source.
add_executable(kdlc_render_icons "${PROJECT_SOURCE_DIR}/packaging/RenderIcons.cpp")
target_link_libraries(kdlc_render_icons PRIVATE Qt6::Gui Qt6::Svg)
kdl_strict_warnings(kdlc_render_icons)

set(KDL_ICON_PNGS "")
foreach(size IN LISTS KDL_ICON_SIZES)
    list(APPEND KDL_ICON_PNGS "${KDL_ICON_FOLDER}/${size}x${size}/apps/kdlc.png")
endforeach()
list(JOIN KDL_ICON_SIZES ", " KDL_ICON_SIZES_TEXT)
add_custom_command(OUTPUT ${KDL_ICON_PNGS}
    COMMAND kdlc_render_icons "${KDL_ICON_SVG}" "${KDL_ICON_FOLDER}" ${KDL_ICON_SIZES}
    DEPENDS kdlc_render_icons "${KDL_ICON_SVG}"
    COMMENT "Rendering the application icon at ${KDL_ICON_SIZES_TEXT} pixels"
    VERBATIM)
# Part of every build, so that an install after any full build finds the icons.
add_custom_target(kdlc_icons ALL DEPENDS ${KDL_ICON_PNGS})

# The executables at the top of the folder: the program looks for language/ and its
# settings file beside itself. Our libraries are static, the log window's module is loaded by
# its full path and Qt comes from the system, so no run path is needed (CMake drops the build
# tree's on install).
install(TARGETS kdlc RUNTIME DESTINATION .)
# The log window's module, which kdlc loads from beside itself.
install(TARGETS kdlc_logwindow LIBRARY DESTINATION .)
if(TARGET kdlc-lng)
    install(TARGETS kdlc-lng RUNTIME DESTINATION .)
endif()

file(GLOB KDL_LANGUAGE_FILES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/language/*.lng")
install(FILES ${KDL_LANGUAGE_FILES} DESTINATION language)

install(FILES "${PROJECT_SOURCE_DIR}/packaging/kdlc.desktop" DESTINATION .)
install(PROGRAMS "${PROJECT_SOURCE_DIR}/packaging/register-desktop-entry.sh" DESTINATION .)
foreach(size IN LISTS KDL_ICON_SIZES)
    install(FILES "${KDL_ICON_FOLDER}/${size}x${size}/apps/kdlc.png"
        DESTINATION "icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${KDL_ICON_SVG}" DESTINATION icons/hicolor/scalable/apps)

# The tarball: one top folder named after the package, holding the installed folder.
set(CPACK_PACKAGE_NAME "KDL-Calculator")
set(CPACK_PACKAGE_VENDOR "KDL-Calculator developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Works out a vehicle's fuel consumption from one tankful")
# Kept apart: including CPack leaves the source package's name in CPACK_PACKAGE_FILE_NAME.
set(KDL_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}")
set(CPACK_PACKAGE_FILE_NAME "${KDL_PACKAGE_FILE_NAME}")
set(CPACK_GENERATOR TGZ)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)
