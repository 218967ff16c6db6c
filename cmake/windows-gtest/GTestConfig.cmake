# find_package(GTest) for the Windows build: Debian ships GoogleTest built for
# Linux only, so its sources (package googletest) are built here with the same
# toolchain, once per build folder, under the names find_package(GTest) gives.
if(NOT TARGET gtest)
    set(googletest_source /usr/src/googletest)
    if(NOT EXISTS ${googletest_source}/CMakeLists.txt)
        message(FATAL_ERROR "GoogleTest sources not found in ${googletest_source} "
                            "(Debian package googletest)")
    endif()
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    # GoogleTest's own code is not held to the project's warning flags.
    get_directory_property(musictidy_options COMPILE_OPTIONS)
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
    add_subdirectory(${googletest_source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "${musictidy_options}")
endif()
foreach(name IN ITEMS gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${name})
        add_library(GTest::${name} ALIAS ${name})
    endif()
endforeach()
set(GTest_FOUND TRUE)
