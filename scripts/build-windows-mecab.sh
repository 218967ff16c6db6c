#!/usr/bin/env bash
# Builds MeCab for 64-bit Windows, static, from Debian's own source package (its upstream
# tarball, MeCab 0.996) with the mingw-w64 toolchain, and puts beside it the UTF-8 IPADIC
# that Debian's mecab-ipadic-utf8 installs (its binary files read the same on any x86-64)
# and the licences of both. The result goes into the cache:
#   ~/.cache/musictidy/mecab-windows-0.996-HASH/{include,lib,dic,licences}
#   scripts/build-windows-mecab.sh           builds it unless it is there; prints the folder
#   scripts/build-windows-mecab.sh --check   prints the folder, or fails saying why
# About two minutes on two cores.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
cache=${MUSICTIDY_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/musictidy}
compiler=x86_64-w64-mingw32-g++-posix
archiver=x86_64-w64-mingw32-ar
dictionary=/var/lib/mecab/dic/ipadic-utf8

# The library's sources, as MeCab's own Windows makefile lists them, and the flags it
# builds them with. No DLL: the declarations that would import one are made plain.
objects=(feature_index param learner string_buffer char_property learner_tagger tagger
         connector tokenizer context_id dictionary utils dictionary_compiler viterbi
         dictionary_generator writer iconv_utils dictionary_rewriter lbfgs eval
         nbest_generator libmecab)
flags=(-std=c++11 -O2 -w -DMECAB_USE_THREAD -D_stdcall=__stdcall -DHAVE_GETENV
       -DHAVE_WINDOWS_H -DHAVE_STDINT_H -DHAVE_UNSIGNED_LONG_LONG_INT -DDIC_VERSION=102
       '-DVERSION="0.996"' '-DPACKAGE="mecab"' -DUNICODE -D_UNICODE
       '-DMECAB_DEFAULT_RC="mecabrc"')
dictionary_files=(sys.dic matrix.bin char.bin unk.dic dicrc)

signature="mecab 0.996 ipadic $(dpkg-query -W -f='${Version}' mecab-ipadic-utf8 2>/dev/null || true) \
$(sha256sum "$0" | cut -d' ' -f1)"
hash=$(printf '%s' "$signature" | sha256sum | cut -c1-12)
prefix="$cache/mecab-windows-0.996-$hash"
stamp="$prefix/.musictidy-built"

complete() {
    [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$signature" ] &&
        [ -f "$prefix/lib/libmecab.a" ] && [ -f "$prefix/include/mecab.h" ] &&
        [ -f "$prefix/dic/sys.dic" ]
}

if [ "${1:-}" = "--check" ]; then
    if complete; then
        echo "$prefix"
        exit 0
    fi
    echo "no MeCab for Windows in $prefix: run scripts/build-windows-mecab.sh" >&2
    exit 1
fi
if complete; then
    echo "$prefix"
    exit 0
fi

for file in "${dictionary_files[@]}"; do
    if [ ! -f "$dictionary/$file" ]; then
        echo "build-windows-mecab: $dictionary/$file is missing (mecab-ipadic-utf8)" >&2
        exit 1
    fi
done
"$root/scripts/enable-deb-src.sh" libmecab-dev mecab

work=$(mktemp -d)
chmod 755 "$work"  # apt downloads as its own user
trap 'rm -rf "$work"' EXIT
# The upstream tarball alone, checked against the hash the archive gives: Debian's
# patches are for its packaging and language bindings, none of which is built here.
read -r uri name hash_field < <(apt-get source --print-uris -q mecab 2>/dev/null |
    awk -F"'" '/orig\.tar/ {print $2 " " $3}' | awk '{print $1, $2, $4}')
if [ -z "${uri:-}" ]; then
    echo "build-windows-mecab: the archive names no mecab source tarball" >&2
    exit 1
fi
/usr/lib/apt/apt-helper download-file "$uri" "$work/$name" "$hash_field" >/dev/null
tar -xzf "$work/$name" -C "$work"
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'mecab-*' | head -n 1)
src="$source_dir/src"
sed -i 's/__declspec(dllimport)/extern/' "$src/mecab.h"

printf '%s\n' "${objects[@]}" |
    xargs -P "$jobs" -I{} "$compiler" "${flags[@]}" -I"$src" -c "$src/{}.cpp" -o "$work/{}.o"
rm -rf "$prefix"
mkdir -p "$prefix/include" "$prefix/lib" "$prefix/dic" "$prefix/licences"
object_files=()
for object in "${objects[@]}"; do
    object_files+=("$work/$object.o")
done
"$archiver" rcs "$prefix/lib/libmecab.a" "${object_files[@]}"
cp "$src/mecab.h" "$prefix/include/"
for file in "${dictionary_files[@]}"; do
    cp "$dictionary/$file" "$prefix/dic/"
done
cp "$source_dir/COPYING" "$prefix/licences/MeCab-COPYING.txt"
cp "$source_dir/BSD" "$prefix/licences/MeCab-BSD.txt"
cp /usr/share/doc/mecab-ipadic/copyright "$prefix/licences/IPADIC-copyright.txt"
echo "$signature" >"$stamp"
echo "$prefix"
