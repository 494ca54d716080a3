#!/usr/bin/env bash
# Builds the Debian package from the build into a temporary folder and checks
# its name, its control fields and that it carries the game and its sounds.
#
#   check_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$top" >"$top/cpack.log" 2>&1 || { cat "$top/cpack.log"; fail "cpack"; }
deb=$top/tarvello_${version}_amd64.deb
[ -s "$deb" ] || { ls "$top"; fail "no tarvello_${version}_amd64.deb"; }

[ "$(dpkg-deb -f "$deb" Package)" = tarvello ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6multimedia6 libfluidsynth3 timgm6mb-soundfont fonts-ipafont-gothic; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed"
done
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/tarvello ./usr/bin/tarvello-convert ./usr/share/tarvello/card.wav ./usr/share/man/man6/tarvello.6.gz; do
  grep -q " $f$" <<<"$contents" || fail "$f is not in the package"
done
echo "package checks passed"
