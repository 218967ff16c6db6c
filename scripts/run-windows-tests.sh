#!/usr/bin/env bash
# Runs the Windows build's tests under Wine, through ctest:
#   scripts/run-windows-tests.sh [BUILD_DIR] [ctest arguments...]   (default: build-windows)
# in a fresh, throwaway Wine prefix served by one persistent wineserver (so no test
# pays for starting Wine's services), with a drive letter mapped to a folder in
# /dev/shm, another file system, for the moves across volumes. All of it is removed
# afterwards, whatever the outcome.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(realpath "${1:-$root/build-windows}")
shift || true

source "$root/scripts/wine-prefix.sh"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/musictidy-wine.XXXXXX")
other_volume=""
unset DISPLAY WAYLAND_DISPLAY

cleanup() {
    wine_prefix_stop
    rm -rf "$scratch"
    [ -z "$other_volume" ] || rm -rf "$other_volume"
}
trap cleanup EXIT
wine_prefix_start "$scratch"

if [ -d /dev/shm ] && other_volume=$(mktemp -d /dev/shm/musictidy-volume.XXXXXX); then
    ln -s "$other_volume" "$WINEPREFIX/dosdevices/m:"
    export MUSICTIDY_OTHER_VOLUME="M:"
else
    other_volume=""
    echo "No /dev/shm: the moves across volumes are skipped"
fi

# The window's tests draw on Qt's offscreen platform, which reads fonts from a folder
# rather than from Windows: Debian's DejaVu, through Wine's drive Z:.
export QT_QPA_FONTDIR=Z:/usr/share/fonts/truetype/dejavu

cd "$build_dir"
status=0
# A test that fails is run once more before it counts as failed: on a loaded machine
# Wine has been seen to fail a test in a few milliseconds that then passed every time
# (ListFileCommands.HeaderOnlyOrEmptyFileLeavesOneRowAndCountsZero). ctest prints the
# first failure, so a flaky test still shows in the log.
ctest --output-on-failure --timeout 300 --repeat until-pass:2 -j "${JOBS:-$(nproc)}" "$@" ||
    status=$?
if [ -f window-skipped ]; then
    cat <<NOTE

==============================================================================
SKIPPED: the window (musictidy.exe) and its tests were not built for Windows,
$(cat window-skipped).
Only the core and the command-line companion were tested under Wine.
Build Qt for Windows once with \`make windows-qt\` (about half an hour on two
cores), then run \`make windows-test\` again.
==============================================================================
NOTE
fi
exit $status
