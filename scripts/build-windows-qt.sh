#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (static: Core, Gui, Widgets, Test, and the windows and
# offscreen platform plugins) from Debian's own qt6-base source package, the version of
# the installed host tools, with the mingw-w64 toolchain; Debian's own moc, rcc and uic
# serve as the host tools. Installs it into a cache outside any build folder:
#   ~/.cache/musictidy/qt-windows-<version>-<options hash>   (or under $MUSICTIDY_CACHE)
#   scripts/build-windows-qt.sh            build if needed; prints the install folder last
#   scripts/build-windows-qt.sh --check    prints the install folder if it is complete,
#                                          else says why not and exits with 1
# About half an hour on two cores; a second run finds the install and takes seconds. A
# build that was stopped part-way goes on where it stopped.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
cache=${MUSICTIDY_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/musictidy}
host_cmake_dir=/usr/lib/x86_64-linux-gnu/cmake

# The host tools and the Qt built here must be the same version.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null || true)
if [ -z "$version" ]; then
    echo "build-windows-qt: qt6-base-dev-tools is not installed (Qt's host tools)" >&2
    exit 1
fi
upstream=${version%%+*}
upstream=${upstream%%-*}

# Only what the window and its tests use. Debian's repack drops the bundled Wacom header,
# so tablet events are off; the windows platform plugin of 6.4 needs OpenGL (dynamic:
# opengl32 is loaded at run time, if ever). Without Direct2D, Qt's Gui leaves out the
# DirectWrite font database that the plugin's directwrite3 code asks for, so that is off
# too (GDI and FreeType draw the text). The third-party libraries are Qt's bundled ones.
options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
         -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
         -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
         -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF
         -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF
         -DFEATURE_directwrite3=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
         -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
         -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF
         -DFEATURE_system_doubleconversion=OFF)
signature="qt6-base $version $(sha256sum "$root/cmake/mingw-w64-x86_64.cmake" \
    "$root/cmake/windows-static-libraries.cmake" | cut -d' ' -f1 | tr '\n' ' ')${options[*]}"
hash=$(printf '%s' "$signature" | sha256sum | cut -c1-12)
prefix="$cache/qt-windows-$upstream-$hash"
stamp="$prefix/.musictidy-built"
# What a complete install holds: checked every time, never taken on trust.
key_files=(lib/libQt6Core.a lib/libQt6Gui.a lib/libQt6Widgets.a lib/libQt6Test.a
           plugins/platforms/libqwindows.a plugins/platforms/libqoffscreen.a
           lib/cmake/Qt6/Qt6Config.cmake lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake
           lib/cmake/Qt6Gui/Qt6QWindowsIntegrationPluginTargets.cmake
           lib/cmake/Qt6Gui/Qt6QOffscreenIntegrationPluginTargets.cmake)

complete() {
    if [ ! -f "$stamp" ]; then
        why="no finished install in $prefix"
        return 1
    fi
    if [ "$(cat "$stamp")" != "$signature" ]; then
        why="the install in $prefix was made with other options"
        return 1
    fi
    for file in "${key_files[@]}"; do
        if [ ! -s "$prefix/$file" ]; then
            why="$prefix lacks $file"
            return 1
        fi
    done
}

if [ "${1:-}" = "--check" ]; then
    if complete; then
        echo "$prefix"
        exit 0
    fi
    echo "$why" >&2
    exit 1
fi
if complete; then
    echo "$prefix"
    exit 0
fi

# One build at a time in the work folder; a build that was stopped goes on where it was.
mkdir -p "$cache"
exec 9>"$cache/qt-windows-$upstream-$hash.lock"
flock 9
if complete; then
    echo "$prefix"
    exit 0
fi
work="$cache/qt-windows-work-$upstream-$hash"
rm -rf "$prefix"
configured_toolchain=$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' \
    "$work/build/CMakeCache.txt" 2>/dev/null || true)
if [ -f "$work/configured" ] && [ -f "$work/build/build.ninja" ] &&
    [ -n "$configured_toolchain" ] && [ -f "$configured_toolchain" ]; then
    echo "Going on with the build in $work"
else
    "$root/scripts/enable-deb-src.sh" qt6-base-dev qt6-base
    rm -rf "$work"
    mkdir -p "$work/source" "$work/toolchain"
    # A copy of the toolchain, so that a build stopped part-way can go on from any checkout.
    cp "$root/cmake/mingw-w64-x86_64.cmake" "$root/cmake/windows-static-libraries.cmake" \
        "$work/toolchain/"
    (cd "$work/source" && apt-get source -q "qt6-base=$version")
    source_dir=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    if [ -z "$source_dir" ]; then
        echo "build-windows-qt: apt-get source gave no qt6-base folder" >&2
        exit 1
    fi
    cmake -S "$source_dir" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$work/toolchain/mingw-w64-x86_64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
        "${options[@]}"
    touch "$work/configured"
fi
cmake --build "$work/build" -j "$jobs"
cmake --install "$work/build"
for file in "${key_files[@]}"; do
    if [ ! -s "$prefix/$file" ]; then
        echo "build-windows-qt: the install lacks $file" >&2
        exit 1
    fi
done
echo "$signature" >"$stamp"
rm -rf "$work"
echo "$prefix"
