# Sourced by the scripts that run the Windows build under Wine: a throwaway 64-bit
# Wine prefix in a scratch folder, served by one persistent wineserver.
#   wine_prefix_start SCRATCH   makes and boots SCRATCH/prefix (exits on failure)
#   wine_prefix_stop            stops its wineserver and waits for it
# The caller removes SCRATCH itself, after wine_prefix_stop.

wine_prefix_start() {
    local scratch=$1
    export WINEPREFIX="$scratch/prefix"
    export WINEDEBUG=-all
    # No Mono or Gecko installers: nothing here needs .NET or HTML.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    export WINEARCH=win64
    echo "Preparing a Wine prefix in $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    # Started apart, and with no pipe of ours held open, so no caller waits for it.
    wineserver -p </dev/null >/dev/null 2>&1
    wineboot -i </dev/null >"$scratch/wineboot.log" 2>&1 || {
        cat "$scratch/wineboot.log" >&2
        exit 1
    }
    wineserver -p </dev/null >/dev/null 2>&1 || true
}

wine_prefix_stop() {
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
}
