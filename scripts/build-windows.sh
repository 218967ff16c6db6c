#!/usr/bin/env bash
# Configures and builds the Windows build (mingw-w64) in BUILD_DIR: the core, the
# command-line companion and their tests; and the window (musictidy.exe) and its tests
# too when Qt for Windows is in its cache (scripts/build-windows-qt.sh). Without that Qt,
# the window is left out and BUILD_DIR/window-skipped says why (run-windows-tests.sh
# repeats it after the tests). TagLib comes first: scripts/build-windows-taglib.sh.
# MeCab with IPADIC (scripts/build-windows-mecab.sh) is built here when it is not in its
# cache, and the dictionary index is made on this machine from ENAMDICT, EDICT and KANJIDIC.
#   scripts/build-windows.sh [--window] [BUILD_DIR]   (default: build-windows)
#   --window: fail when Qt for Windows is missing, rather than leave the window out
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
need_window=false
if [ "${1:-}" = "--window" ]; then
    need_window=true
    shift
fi
build_dir=$(realpath -m "${1:-$root/build-windows}")
jobs=${JOBS:-$(nproc)}
taglib="$build_dir/taglib/install"
skipped="$build_dir/window-skipped"

window=(-DMUSICTIDY_BUILD_APP=OFF -UMUSICTIDY_WINDOWS_QT -UCMAKE_PROJECT_musictidy_INCLUDE)
rm -f "$skipped"
if qt=$("$root/scripts/build-windows-qt.sh" --check 2>/dev/null); then
    echo "Qt for Windows: $qt (the window and its tests are built)"
    window=(-DMUSICTIDY_BUILD_APP=ON -DMUSICTIDY_WINDOWS_QT="$qt"
            -DCMAKE_PROJECT_musictidy_INCLUDE="$root/cmake/windows-qt.cmake")
else
    why=$("$root/scripts/build-windows-qt.sh" --check 2>&1 >/dev/null || true)
    if $need_window; then
        echo "build-windows: no Qt for Windows ($why); build it with make windows-qt" >&2
        exit 1
    fi
    mkdir -p "$build_dir"
    echo "no Qt for Windows: $why" >"$skipped"
    echo "Qt for Windows not found ($why): the window and its tests are left out."
fi

mecab=$(JOBS=$jobs "$root/scripts/build-windows-mecab.sh" | tail -n 1)
echo "MeCab for Windows: $mecab"

# The index is the same file on every system: made by this machine's compiler.
index_options=()
enamdict=/usr/share/edict/enamdict
edict=/usr/share/edict/edict
kanjidic=/usr/share/edict/kanjidic
if [ -f "$enamdict" ] && [ -f "$edict" ] && [ -f "$kanjidic" ]; then
    host="$build_dir/host"
    mkdir -p "$host"
    tool_sources=("$root/tools/make_dictionary_index.cpp" "$root/text/utf8.cpp"
                  "$root/suggest/kana_text.cpp")
    tool="$host/make-dictionary-index"
    if [ ! -x "$tool" ] ||
        [ -n "$(find "${tool_sources[@]}" "$root/suggest/dictionary_index_format.h" \
            "$root/suggest/kana_text.h" -newer "$tool")" ]; then
        g++ -std=c++20 -O2 -I"$root" "${tool_sources[@]}" -o "$tool"
    fi
    index="$host/dictionary.idx"
    if [ ! -f "$index" ] || [ "$tool" -nt "$index" ] || [ "$enamdict" -nt "$index" ] ||
        [ "$edict" -nt "$index" ] || [ "$kanjidic" -nt "$index" ]; then
        "$tool" "$enamdict" "$edict" "$kanjidic" "$index"
    fi
    index_options=(-DMUSICTIDY_DICTIONARY_INDEX_FILE="$index")
else
    echo "ENAMDICT, EDICT or KANJIDIC not found: suggestions on Windows from MeCab alone"
fi

cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DMUSICTIDY_WINDOWS_TAGLIB="$taglib" -DMUSICTIDY_BUILD_BENCH=OFF -DMUSICTIDY_WERROR=ON \
    -DMUSICTIDY_BUILD_SUGGEST=ON -DMUSICTIDY_WINDOWS_MECAB="$mecab" "${index_options[@]}" \
    "${window[@]}"
cmake --build "$build_dir" -j "$jobs"
