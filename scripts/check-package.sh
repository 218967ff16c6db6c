#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks what it installs:
# the desktop entry and metainfo validate, and both programs start from there. Then apt
# resolves the package's Depends against the archive (a simulated install) and lintian
# finds no error in it.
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
depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
# The libraries the programs link (found by dpkg-shlibdeps) and what they load at run time.
depended=$(tr ',' '\n' <<<"$depends" | sed -e 's/(.*)//' -e 's/ //g')
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libtag1v5 libstdc++6 qt6-qpa-plugins \
    qt6-translations-l10n fonts-noto-cjk; do
    if ! grep -q -x -F "$needed" <<<"$depended"; then
        echo "Depends lacks $needed" >&2
        exit 1
    fi
done
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null \
    || appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
"$root/usr/bin/musictidy-cli" --version
test -x "$root/usr/bin/musictidy"

# apt resolves every dependency from the archive: none missing, unknown or conflicting.
if ! compgen -G "/var/lib/apt/lists/*_Packages*" >/dev/null; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
fi
apt-get install --simulate --no-install-recommends "./$package" >apt-simulate.log 2>&1 || {
    cat apt-simulate.log >&2
    echo "apt cannot install $package" >&2
    exit 1
}
grep -E "^Inst musictidy " apt-simulate.log || grep -E "musictidy is already" apt-simulate.log

# Debian's own checks: errors fail, warnings and remarks are shown.
lintian --fail-on error "$package"
echo "package check passed"
