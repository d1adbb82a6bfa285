# Shared helpers: strict warnings for our own code, one way to declare a layer library,
# one way to declare a test executable.

function(kdl_strict_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# kdl_add_layer(<name> SOURCES ... [PUBLIC_LIBS ...])
# Declares the library kdl_<name> with the alias kdl::<name>; headers are included as
# "<name>/File.h" from the src folder.
function(kdl_add_layer name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS" ${ARGN})
    add_library(kdl_${name} STATIC ${ARG_SOURCES})
    add_library(kdl::${name} ALIAS kdl_${name})
    target_include_directories(kdl_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(kdl_${name} PUBLIC ${ARG_PUBLIC_LIBS})
    set_target_properties(kdl_${name} PROPERTIES AUTOMOC ON AUTORCC ON)
    kdl_strict_warnings(kdl_${name})
endfunction()

# kdl_add_test(<name> SOURCES ... LIBS ... [QT_MAIN | CORE_MAIN])
# One GoogleTest executable registered with ctest. QT_MAIN links a main() that creates a
# QApplication on the offscreen platform, CORE_MAIN one that creates a QCoreApplication
# (for what keeps no window but needs Qt's event loop or Qt SQL); otherwise GoogleTest's own
# main is used.
function(kdl_add_test name)
    cmake_parse_arguments(ARG "QT_MAIN;CORE_MAIN" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    if(ARG_QT_MAIN)
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} kdl_test_qtmain GTest::gtest GTest::gmock)
    elseif(ARG_CORE_MAIN)
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} kdl_test_coremain GTest::gtest GTest::gmock)
    else()
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock)
    endif()
    kdl_strict_warnings(${name})
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# kdl_host_log_window(<executable>)
# Makes the executable able to load the log window's module (src/logwindow), which takes
# everything beneath the window from the program that loads it: the executable exports its
# symbols, so that the module binds to the executable's own application object, dialog
# presenter and every other global instead of bringing copies, and it holds the layers beneath
# the window whole, so that what only the window uses (the CSV reader, say) is there too.
set(KDL_LOG_WINDOW_HOST_LAYERS calculator arithmetic paths localisation fuellog toolkit files runtime common)
function(kdl_host_log_window target)
    set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
    set(archives "")
    foreach(layer IN LISTS KDL_LOG_WINDOW_HOST_LAYERS)
        list(APPEND archives "$<TARGET_FILE:kdl_${layer}>")
    endforeach()
    target_link_options(${target} PRIVATE
        "LINKER:--whole-archive" ${archives} "LINKER:--no-whole-archive")
endfunction()
