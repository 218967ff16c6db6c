#!/usr/bin/env bash
# Packs the Windows build into BUILD_DIR/musictidy-<version>-windows-x86_64.zip:
# musictidy.exe and musictidy-cli.exe (stripped), MeCab's IPADIC dictionary (dic\) and
# the name and loanword index beside them, the licence, the licences of what is linked
# into them or read by them, and read-mes in English and Japanese (UTF-8 with a
# byte-order mark and CR LF line ends, for Notepad). Build first:
# scripts/build-windows.sh --window.
#   scripts/package-windows.sh [BUILD_DIR]   (default: build-windows)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(realpath "${1:-$root/build-windows}")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
if [ -z "$version" ]; then
    echo "package-windows: $build_dir is not a configured build" >&2
    exit 1
fi
name="musictidy-$version-windows-x86_64"
for file in musictidy.exe musictidy-cli.exe dictionary.idx dic/sys.dic; do
    if [ ! -f "$build_dir/bin/$file" ]; then
        echo "package-windows: $build_dir/bin/$file is missing" >&2
        exit 1
    fi
done
mecab=$(sed -n 's/^MUSICTIDY_WINDOWS_MECAB:[A-Z]*=//p' "$build_dir/CMakeCache.txt")

stage=$(mktemp -d "${TMPDIR:-/tmp}/musictidy-package.XXXXXX")
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/$name/licences"
for program in musictidy musictidy-cli; do
    x86_64-w64-mingw32-strip -o "$stage/$name/$program.exe" "$build_dir/bin/$program.exe"
done
text_file() {  # text_file SOURCE TARGET: UTF-8 with a byte-order mark, CR LF
    { printf '\357\273\277'; sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' "$1"; } >"$2"
}
text_file "$root/LICENSE" "$stage/$name/LICENSE.txt"
text_file "$root/packaging/windows/README.txt" "$stage/$name/README.txt"
text_file "$root/packaging/windows/はじめにお読みください.txt" "$stage/$name/はじめにお読みください.txt"
cp -r "$build_dir/bin/dic" "$stage/$name/dic"
cp "$build_dir/bin/dictionary.idx" "$stage/$name/"
text_file "$mecab/licences/MeCab-BSD.txt" "$stage/$name/licences/MeCab.txt"
text_file "$mecab/licences/IPADIC-copyright.txt" "$stage/$name/licences/IPADIC.txt"
text_file "$root/packaging/dictionaries-copyright.txt" "$stage/$name/licences/ENAMDICT-EDICT.txt"
# What the programs link in, with Debian's copyright files for it.
declare -A licences=([Qt]=libqt6core6 [TagLib]=libtag1v5 [zlib]=libz-mingw-w64
                     [MinGW-w64]=mingw-w64-common [GCC-runtime]=gcc-mingw-w64-base)
for component in "${!licences[@]}"; do
    copyright="/usr/share/doc/${licences[$component]}/copyright"
    if [ ! -f "$copyright" ]; then
        echo "package-windows: $copyright is missing (package ${licences[$component]})" >&2
        exit 1
    fi
    text_file "$copyright" "$stage/$name/licences/$component.txt"
done

zip="$build_dir/$name.zip"
rm -f "$zip"
(cd "$stage" && cmake -E tar cf "$zip" --format=zip "$name")
echo "wrote $zip ($(stat -c %s "$zip") bytes)"
(cd "$stage/$name" && ls -l musictidy.exe musictidy-cli.exe)
