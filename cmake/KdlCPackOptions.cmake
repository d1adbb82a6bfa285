# Read by CPack for each generator: the Debian package holds the system layout alone, under
# /usr, as one package; the tarball keeps the portable folder.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_COMPONENTS_ALL system)
    set(CPACK_DEB_COMPONENT_INSTALL ON)
    set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
    set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
