# Cross-building for 64-bit Windows with Debian's mingw-w64 (the posix thread model,
# for std::thread and std::mutex), every program linked statically so that it needs
# no DLL beside it, and run under Wine for the tests:
#   cmake -S . -B build-windows -G Ninja \
#       -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#       -DMUSICTIDY_WINDOWS_TAGLIB=<TagLib's install folder> -DMUSICTIDY_BUILD_APP=OFF
# TagLib comes from scripts/build-windows-taglib.sh; GoogleTest is built from Debian's
# sources in /usr/src/googletest (see windows-gtest/GTestConfig.cmake).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No DLLs: the C++ runtime, winpthreads and zlib go into each .exe, and only static
# libraries are looked for (the platform's own setting, made after this file, would
# take an import library first).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(ZLIB_USE_STATIC_LIBS ON)
set(CMAKE_PROJECT_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/windows-static-libraries.cmake)

# Programs built here run under Wine: ctest, and GoogleTest's test discovery.
# (Debian's wine64 is not on PATH.)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)

# TagLib, built statically with this toolchain: found through its pkg-config file.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MUSICTIDY_WINDOWS_TAGLIB)
if(MUSICTIDY_WINDOWS_TAGLIB)
    set(ENV{PKG_CONFIG_LIBDIR} "${MUSICTIDY_WINDOWS_TAGLIB}/lib/pkgconfig")
    set(ENV{PKG_CONFIG_PATH} "")
    list(APPEND CMAKE_FIND_ROOT_PATH ${MUSICTIDY_WINDOWS_TAGLIB})
endif()
# TAGLIB_STATIC keeps TagLib's headers from asking for DLL imports. -Wno-restrict: this
# GCC 12 reports false overlaps in std::string concatenation at -O3 (GCC bug 105329).
set(CMAKE_CXX_FLAGS_INIT "-DTAGLIB_STATIC -Wno-restrict")

# GoogleTest and GoogleMock from source, built with the program (see the folder).
set(GTest_DIR ${CMAKE_CURRENT_LIST_DIR}/windows-gtest)

# Test discovery runs the test programs: at ctest time, inside the Wine prefix that
# `make windows-test` prepares, rather than at build time in the user's own.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
