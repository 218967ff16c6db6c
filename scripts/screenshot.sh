#!/usr/bin/env bash
# Draws the window with a scanned demo list into docs/screenshot.png, the grid's
# context menu into docs/context-menu.png and the rename preview into
# docs/preview.png, under Xvfb,
# so that fonts render as on a user's X11 desktop. Builds nothing: build first
# (make build, or cmake --build BUILD_DIR --target window_screenshot).
#   scripts/screenshot.sh [BUILD_DIR] [OUTPUT.png]
set -euo pipefail
build_dir=${1:-build}
repo_root=$(cd "$(dirname "$0")/.." && pwd)
output=${2:-$repo_root/docs/screenshot.png}
tool="$build_dir/bin/window_screenshot"
if [ ! -x "$tool" ]; then
    echo "screenshot.sh: $tool is missing; build it first:" >&2
    echo "  cmake --build $build_dir --target window_screenshot" >&2
    exit 1
fi
command -v xvfb-run >/dev/null || { echo "screenshot.sh: xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }
mkdir -p "$(dirname "$output")"
# A display of our own, whatever the caller has; the real X11 platform, not offscreen.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" "$tool" "$output" \
    "$(dirname "$output")/context-menu.png" "$(dirname "$output")/preview.png"
for image in "$output" "$(dirname "$output")/context-menu.png" "$(dirname "$output")/preview.png"; do
    if command -v optipng >/dev/null; then
        optipng -quiet -o2 "$image"
    fi
    echo "wrote $image ($(stat -c %s "$image") bytes)"
done
