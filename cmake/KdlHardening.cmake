# Hardening of everything the project builds: a stack protector, control-flow protection,
# position-independent executables, and relocations resolved at start and then made
# read-only. The fortified C library calls need optimisation, so only optimised builds get
# them (a sanitizer build checks far more anyway).

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -fcf-protection=full)
add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(-Wl,-z,relro,-z,now -Wl,-z,noexecstack)
