# Qt for Windows in the Windows build: given as
#   -DMUSICTIDY_WINDOWS_QT=<install folder of scripts/build-windows-qt.sh>
#   -DCMAKE_PROJECT_musictidy_INCLUDE=cmake/windows-qt.cmake
# (as `make windows-test` does), this runs right after project(). That Qt is static and
# cross-built; Debian's own moc, rcc and uic (qt6-base-dev-tools) are its host tools.
if(NOT MUSICTIDY_WINDOWS_QT)
    message(FATAL_ERROR "windows-qt.cmake needs MUSICTIDY_WINDOWS_QT")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${MUSICTIDY_WINDOWS_QT})
set(Qt6_DIR ${MUSICTIDY_WINDOWS_QT}/lib/cmake/Qt6 CACHE PATH "Qt for Windows" FORCE)
set(QT_HOST_PATH /usr CACHE PATH "Qt's host tools (Debian's)")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Qt's host tools (Debian's)")
