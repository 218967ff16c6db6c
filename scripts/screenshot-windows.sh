#!/usr/bin/env bash
# The window of the Windows build under Wine, on Xvfb, with Qt's native windows
# platform: first musictidy.exe itself is started and must show its window; then
# window_screenshot.exe draws the window with a scanned demo list into
# docs/screenshot-windows.png (as scripts/screenshot.sh does on Linux). A throwaway
# Wine prefix is made for it, with Debian's Noto Sans CJK JP standing in for the
# Japanese fonts of Windows, and removed afterwards. Builds nothing: build first
# (scripts/build-windows.sh --window, or make windows-screenshot).
#   scripts/screenshot-windows.sh [BUILD_DIR] [OUTPUT.png]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" != "--on-display" ]; then
    build_dir=$(realpath "${1:-$root/build-windows}")
    output=$(realpath -m "${2:-$root/docs/screenshot-windows.png}")
    for program in musictidy window_screenshot; do
        if [ ! -f "$build_dir/bin/$program.exe" ]; then
            echo "screenshot-windows: $build_dir/bin/$program.exe is missing; build it first:" >&2
            echo "  scripts/build-windows.sh --window $build_dir" >&2
            exit 1
        fi
    done
    for tool in xvfb-run xwininfo wine64 fc-match; do
        command -v "$tool" >/dev/null || [ -x "/usr/lib/wine/$tool" ] || {
            echo "screenshot-windows: $tool is missing" >&2
            exit 1
        }
    done
    mkdir -p "$(dirname "$output")"
    # A display of our own, whatever the caller has.
    env -u DISPLAY -u WAYLAND_DISPLAY xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" \
        "$0" --on-display "$build_dir" "$output"
    if command -v optipng >/dev/null; then
        optipng -quiet -o2 "$output"
    fi
    echo "wrote $output ($(stat -c %s "$output") bytes)"
    exit 0
fi

# On the Xvfb display.
build_dir=$2
output=$3
source "$root/scripts/wine-prefix.sh"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/musictidy-wine-screenshot.XXXXXX")
# Japanese Windows; file names in UTF-8 whether or not the machine has generated the
# ja_JP.UTF-8 locale (without it Wine would take names as ASCII and miss every other).
export LANG=ja_JP.UTF-8
export LC_CTYPE=C.UTF-8
wine=/usr/lib/wine/wine64
program_pid=""
cleanup() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    wine_prefix_stop
    rm -rf "$scratch"
}
trap cleanup EXIT
wine_prefix_start "$scratch"
# The fonts a Japanese Windows draws its texts with, replaced by Debian's Noto CJK.
japanese=$(fc-match -f '%{family[0]}' 'Noto Sans CJK JP:lang=ja')
case "$japanese" in
    *CJK*) ;;
    *) echo "screenshot-windows: no Noto Sans CJK JP (fonts-noto-cjk)" >&2; exit 1 ;;
esac
for font in "MS UI Gothic" "MS Gothic" "MS PGothic" "Meiryo" "Meiryo UI" "Yu Gothic" \
            "Yu Gothic UI"; do
    "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$font" /t REG_SZ \
        /d "$japanese" /f >/dev/null 2>&1
done

# The program's window: a top-level window of musictidy.exe that is shown (Wine keeps
# hidden helper windows too), matched on its class: xwininfo cannot print its title,
# フォルダ抽出, without a Japanese locale.
shown_window() {
    local id
    for id in $(LC_ALL=C.UTF-8 xwininfo -root -tree 2>/dev/null |
                grep '("musictidy.exe" "musictidy.exe")' | awk '{print $1}'); do
        if LC_ALL=C.UTF-8 xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' &&
            LC_ALL=C.UTF-8 xwininfo -id "$id" | grep -qE 'Width: [0-9]{3,}'; then
            LC_ALL=C.UTF-8 xwininfo -id "$id" 2>/dev/null | grep -E 'Window id|Width|Height'
            return 0
        fi
    done
    return 1
}

# The program itself: its window must appear.
"$wine" "$build_dir/bin/musictidy.exe" </dev/null >"$scratch/musictidy.log" 2>&1 &
program_pid=$!
shown=false
for _ in $(seq 1 120); do
    if shown_window >/dev/null; then
        shown=true
        break
    fi
    sleep 0.5
done
if ! $shown; then
    echo "screenshot-windows: musictidy.exe showed no window under Wine" >&2
    cat "$scratch/musictidy.log" >&2
    exit 1
fi
echo "musictidy.exe shows its window under Wine:"
shown_window
if command -v import >/dev/null; then
    sleep 2
    import -window root "$build_dir/musictidy-under-wine.png"
    echo "the whole screen: $build_dir/musictidy-under-wine.png"
fi
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
program_pid=""

"$wine" "$build_dir/bin/window_screenshot.exe" --suggested "$(winepath -w "$output")" </dev/null
