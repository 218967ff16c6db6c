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

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# apt-get source needs a deb-src line for the archive that serves TagLib.
if ! apt-get source --print-uris -q taglib >/dev/null 2>&1; then
    archive=$(apt-cache policy libtag1-dev | awk '$2 ~ /^https?:/ {print $2; exit}')
    if [ -z "$archive" ]; then
        echo "build-windows-taglib: no archive serves libtag1-dev" >&2
        exit 1
    fi
    list=/etc/apt/sources.list.d/musictidy-deb-src.sources
    echo "Adding source packages of $archive in $list"
    {
        # The deb822 entries for that archive, as source entries (keeping Signed-By).
        for file in /etc/apt/sources.list.d/*.sources; do
            [ -f "$file" ] || continue
            awk -v archive="$archive" '
                function flush() {
                    if (stanza != "" && stanza ~ /\nTypes:[^\n]*deb/ && index(stanza, archive)) {
                        gsub(/\nTypes:[^\n]*/, "\nTypes: deb-src", stanza)
                        print substr(stanza, 2) "\n"
                    }
                    stanza = ""
                }
                /^[ \t]*$/ { flush(); next }
                /^#/ { next }
                { stanza = stanza "\n" $0 }
                END { flush() }' "$file"
        done
    } | $sudo tee "$list.new" >/dev/null
    if ! grep -q "Types: deb-src" "$list.new"; then
        # One-line sources.list entries instead.
        $sudo rm -f "$list.new"
        list=/etc/apt/sources.list.d/musictidy-deb-src.list
        grep -h -E "^deb[[:space:]].*${archive//./\\.}" /etc/apt/sources.list \
            /etc/apt/sources.list.d/*.list 2>/dev/null | sed 's/^deb\b/deb-src/' |
            $sudo tee "$list.new" >/dev/null
    fi
    $sudo mv "$list.new" "$list"
    $sudo apt-get update -q
fi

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
