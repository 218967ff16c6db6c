#!/usr/bin/env bash
# Builds TagLib for 64-bit Windows (static, with the static zlib of Debian's
# libz-mingw-w64-dev, so compressed ID3v2 frames read as on Linux) from Debian's own source
# package, with the mingw-w64 toolchain, and installs it into BUILD_DIR/taglib/install.
#   scripts/build-windows-taglib.sh [BUILD_DIR]      (default: build-windows)
# Does nothing once that install is complete. Prints the install folder last.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(realpath -m "${1:-$root/build-windows}")
work="$build_dir/taglib"
prefix="$work/install"
stamp="$prefix/.musictidy-built"
jobs=${JOBS:-$(nproc)}

# What the build depends on: a change to any of it builds again.
options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DWITH_ZLIB=ON
         -DBUILD_TESTING=OFF -DBUILD_EXAMPLES=OFF -DBUILD_BINDINGS=OFF)
signature="$(sha256sum "$root/cmake/mingw-w64-x86_64.cmake" | cut -d' ' -f1) ${options[*]}"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$signature" ]; then
    echo "$prefix"
    exit 0
fi

"$root/scripts/enable-deb-src.sh" libtag1-dev taglib

rm -rf "$work/source" "$work/build" "$prefix"
mkdir -p "$work/source"
(cd "$work/source" && apt-get source -q taglib)
source_dir=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'taglib-*' | head -n 1)
if [ -z "$source_dir" ]; then
    echo "build-windows-taglib: apt-get source gave no taglib folder" >&2
    exit 1
fi

# Debian's patches have TagLib include the system's utf8cpp (<utf8/checked.h>);
# the copy bundled in the sources stands in for it.
mkdir -p "$work/include"
ln -sfn "$source_dir/3rdparty/utf8-cpp" "$work/include/utf8"

cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_CXX_FLAGS="-I$work/include" \
    "${options[@]}"
cmake --build "$work/build" -j "$jobs"
cmake --install "$work/build"
echo "$signature" >"$stamp"
echo "$prefix"
