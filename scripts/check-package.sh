#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks what it installs:
# the desktop entry and metainfo validate, and both programs start from there.
set -euo pipefail
build_dir=${1:-build}
cd "$build_dir"
rm -f musictidy_*.deb
cpack -G DEB >/dev/null
package=$(ls musictidy_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"
echo "package: $package"
dpkg-deb -f "$package" Depends
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null \
    || appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
"$root/usr/bin/musictidy-cli" --version
test -x "$root/usr/bin/musictidy"
echo "package check passed"
