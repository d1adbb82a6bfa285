# Two ways to install the program, one behaviour each (the program tells them apart by the
# shape of the tree it was started from: ProgramFolders.h).
#
# The portable folder, the default: one self-contained folder that may be moved anywhere, and
# the tarball of it. The folder holds the executables at its top, beside them language/ with
# every shipped language (read by the program) and the program's settings file and fuel log
# (written there at run time), a desktop entry, the icons and the script that registers the
# entry for the current user. Nothing inside names an absolute path: the register script
# works out where the folder lies when it runs.
#
#   cmake --install build/release --prefix ~/KDL-Calculator
#   cpack -G TGZ            (in the build folder)
#
# The system install, the component "system" that a plain install leaves out: executables in
# bin/, the log window's module in lib/kdlc/ (lib/<multiarch>/kdlc/ for /usr on Debian), the languages in share/kdlc/language/, the
# desktop entry, AppStream file, icons and man pages where the desktop looks for them. The
# program then writes nothing under the prefix: settings and log go to the user's folders.
#
#   cmake --install build/release --prefix /usr/local --component system
#   scripts/build-deb.sh    (the Debian package of that layout: KdlPackage.cmake)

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
install(TARGETS kdlc-log RUNTIME DESTINATION .)
if(TARGET kdlc-lng)
    install(TARGETS kdlc-lng RUNTIME DESTINATION .)
endif()

file(GLOB KDL_LANGUAGE_FILES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/language/*.lng")
install(FILES ${KDL_LANGUAGE_FILES} DESTINATION language)

install(FILES "${KDL_DESKTOP_ENTRY_FILE}" DESTINATION .)
install(PROGRAMS "${PROJECT_SOURCE_DIR}/packaging/register-desktop-entry.sh" DESTINATION .)
foreach(size IN LISTS KDL_ICON_SIZES)
    install(FILES "${KDL_ICON_FOLDER}/${size}x${size}/apps/kdlc.png"
        DESTINATION "icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${KDL_ICON_SVG}" DESTINATION icons/hicolor/scalable/apps)

# The same files in the system layout.
set(KDL_SYSTEM_INSTALL COMPONENT system EXCLUDE_FROM_ALL)
install(TARGETS kdlc kdlc-log RUNTIME DESTINATION bin ${KDL_SYSTEM_INSTALL})
install(TARGETS kdlc_logwindow LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/kdlc
    ${KDL_SYSTEM_INSTALL})
if(TARGET kdlc-lng)
    install(TARGETS kdlc-lng RUNTIME DESTINATION bin ${KDL_SYSTEM_INSTALL})
endif()
install(FILES ${KDL_LANGUAGE_FILES} DESTINATION share/kdlc/language ${KDL_SYSTEM_INSTALL})
foreach(size IN LISTS KDL_ICON_SIZES)
    install(FILES "${KDL_ICON_FOLDER}/${size}x${size}/apps/kdlc.png"
        DESTINATION "share/icons/hicolor/${size}x${size}/apps" ${KDL_SYSTEM_INSTALL})
endforeach()
install(FILES "${KDL_ICON_SVG}" DESTINATION share/icons/hicolor/scalable/apps
    ${KDL_SYSTEM_INSTALL})
install(FILES "${PROJECT_SOURCE_DIR}/packaging/debian/copyright" DESTINATION share/doc/kdlc
    ${KDL_SYSTEM_INSTALL})
install(FILES "${KDL_DESKTOP_ENTRY_FILE}" DESTINATION share/applications ${KDL_SYSTEM_INSTALL})
install(FILES "${KDL_METAINFO_FILE}" DESTINATION share/metainfo ${KDL_SYSTEM_INSTALL})
install(FILES ${KDL_MAN_PAGES} DESTINATION share/man/man1 ${KDL_SYSTEM_INSTALL})

include(KdlPackage)
