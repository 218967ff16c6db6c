#!/usr/bin/env bash
# Makes `apt-get source` work for the source package of a Debian binary package, by
# adding deb-src entries for the archive that serves it (keeping its Signed-By):
#   scripts/enable-deb-src.sh BINARY_PACKAGE SOURCE_PACKAGE
# Does nothing when apt can already fetch SOURCE_PACKAGE.
set -euo pipefail
binary=$1
source_package=$2

if apt-get source --print-uris -q "$source_package" >/dev/null 2>&1; then
    exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

archive=$(apt-cache policy "$binary" | awk '$2 ~ /^https?:/ {print $2; exit}')
if [ -z "$archive" ]; then
    echo "enable-deb-src: no archive serves $binary" >&2
    exit 1
fi
list=/etc/apt/sources.list.d/musictidy-deb-src.sources
echo "Adding source packages of $archive in $list"
{
    # The deb822 entries for that archive, as source entries (keeping Signed-By).
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        [ "$file" != "$list" ] || continue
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
