# What desktops and package tools read about the program, made in the build tree from
# packaging/ and the language files; the install rules pick them up from these variables:
#
#   KDL_APP_ID               the id of the desktop entry and of the AppStream file
#   KDL_DESKTOP_ENTRY_FILE   <build>/packaging/<id>.desktop, the base entry with the texts of
#                            every language file (kdlc-lng desktop-entry)
#   KDL_METAINFO_FILE        <build>/packaging/<id>.metainfo.xml, the AppStream file
#   KDL_MAN_PAGE_SOURCES     <build>/packaging/man/kdlc.1 and kdlc-lng.1
#   KDL_MAN_PAGES            <build>/packaging/man1/kdlc.1.gz and kdlc-lng.1.gz (gzip -9n, so
#                            the same pages give the same bytes)
#
# The target kdlc_desktop_files, part of every build, makes them.

set(KDL_HOMEPAGE "https://kdl-calculator.org" CACHE STRING
    "The program's homepage; the AppStream file's screenshots lie in its docs/")
# No licence has been chosen yet; until one is, the program is all rights reserved.
set(KDL_PROJECT_LICENSE "LicenseRef-proprietary" CACHE STRING
    "The program's licence as an SPDX expression, for the AppStream file")
# The day PROJECT_VERSION was released; change the two together.
set(KDL_RELEASE_DATE "2027-01-01")

set(KDL_APP_ID org.kdlcalculator.KDLCalculator)
set(KDL_PACKAGING_SOURCE "${PROJECT_SOURCE_DIR}/packaging")
set(KDL_PACKAGING_OUTPUT "${PROJECT_BINARY_DIR}/packaging")

# The desktop entry: its texts are the [DesktopEntry] sections of the language files, written
# by the translators' tool with the tool's own reading of those files.
set(KDL_DESKTOP_ENTRY_FILE "${KDL_PACKAGING_OUTPUT}/${KDL_APP_ID}.desktop")
set(KDL_DESKTOP_ENTRY_BASE "${KDL_PACKAGING_SOURCE}/${KDL_APP_ID}.desktop.in")
file(GLOB KDL_DESKTOP_LANGUAGE_FILES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/language/*.lng")
add_custom_command(OUTPUT "${KDL_DESKTOP_ENTRY_FILE}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${KDL_PACKAGING_OUTPUT}"
    COMMAND $<TARGET_FILE:kdlc-lng> desktop-entry "${KDL_DESKTOP_ENTRY_BASE}"
            "${PROJECT_SOURCE_DIR}/language" -o "${KDL_DESKTOP_ENTRY_FILE}" --force
    DEPENDS kdlc-lng "${KDL_DESKTOP_ENTRY_BASE}" ${KDL_DESKTOP_LANGUAGE_FILES}
    COMMENT "Writing the desktop entry with the texts of every language file"
    VERBATIM)

# The AppStream file, filled in when the build is configured.
set(KDL_METAINFO_FILE "${KDL_PACKAGING_OUTPUT}/${KDL_APP_ID}.metainfo.xml")
configure_file("${KDL_PACKAGING_SOURCE}/${KDL_APP_ID}.metainfo.xml.in" "${KDL_METAINFO_FILE}"
    @ONLY)

# The manual pages with the version filled in, and their gzipped copies. gzip replaces the
# copy it compresses, so the copies lie in a folder of their own.
find_program(KDL_GZIP gzip REQUIRED)
set(KDL_MAN_PAGE_SOURCES "")
set(KDL_MAN_PAGES "")
foreach(page IN ITEMS kdlc.1 kdlc-lng.1 kdlc-log.1)
    set(source "${KDL_PACKAGING_OUTPUT}/man/${page}")
    set(copy "${KDL_PACKAGING_OUTPUT}/man1/${page}")
    configure_file("${KDL_PACKAGING_SOURCE}/${page}.in" "${source}" @ONLY)
    add_custom_command(OUTPUT "${copy}.gz"
        COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${copy}"
        COMMAND "${KDL_GZIP}" -9nf "${copy}"
        DEPENDS "${source}"
        COMMENT "Compressing the manual page ${page}"
        VERBATIM)
    list(APPEND KDL_MAN_PAGE_SOURCES "${source}")
    list(APPEND KDL_MAN_PAGES "${copy}.gz")
endforeach()

add_custom_target(kdlc_desktop_files ALL DEPENDS "${KDL_DESKTOP_ENTRY_FILE}" ${KDL_MAN_PAGES})
