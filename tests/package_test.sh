#!/usr/bin/env bash
# Makes the Debian package of what the build has made, and checks what it declares and what it holds.
set -euo pipefail
build_dir=$1
source_dir=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
id=org.example.roadroute

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# CPack's own install first builds all that the build folder builds, so that a source changed since
# the build would be compiled in the middle of ctest's run. The test packages what the build has
# made instead, installed as CPack installs it: stripped, under /usr.
DESTDIR="$out/installed" cmake --install "$build_dir" --prefix /usr --strip >/dev/null
cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$out" -D CPACK_INSTALL_CMAKE_PROJECTS= \
  -D "CPACK_INSTALLED_DIRECTORIES=$out/installed;." >/dev/null
packages=("$out"/roadroute_*.deb)
if [ ${#packages[@]} -ne 1 ] || [ ! -f "${packages[0]}" ]; then fail "no single roadroute package in $out"; fi
package=${packages[0]}
field() { dpkg-deb -f "$package" "$1"; }

[ "$(field Package)" = roadroute ] || fail "wrong package name"
depends=$(field Depends)
# Debian 13's 64-bit time transition renamed QtCore's package libqt6core6t64.
for needed in libqt6widgets6 libqt6gui6 'libqt6core6(t64)?' qt6-qpa-plugins fonts-noto-cjk; do
  # A dependency is a comma-separated item, with or without a version.
  grep -Eq "(^|, )$needed( \(|,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

# The Maintainer is the build's setting, a name and an address.
maintainer=$(sed -n 's/^ROADROUTE_MAINTAINER:STRING=//p' "$build_dir/CMakeCache.txt")
[ "$(field Maintainer)" = "$maintainer" ] || fail "Maintainer is '$(field Maintainer)', not '$maintainer'"
grep -Eq '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$' <<<"$maintainer" || fail "Maintainer '$maintainer' has no address"

# Every line of the long description fits a terminal of 80 columns.
long_lines=$(field Description | tail -n +2 | awk 'length($0) > 80')
[ -z "$long_lines" ] || fail "description lines over 80 columns: $long_lines"

contents=$(dpkg-deb -c "$package" | awk '$1 !~ /^d/ {print $NF}' | sort)
expected=$(printf '%s\n' \
  ./usr/bin/roadroute \
  ./usr/share/applications/$id.desktop \
  ./usr/share/icons/hicolor/scalable/apps/$id.svg \
  ./usr/share/metainfo/$id.metainfo.xml \
  ./usr/share/man/man1/roadroute.1.gz \
  ./usr/share/doc/roadroute/copyright \
  ./usr/share/doc/roadroute/changelog.gz | sort)
[ "$contents" = "$expected" ] || fail "package holds: $contents"

root=$out/root
dpkg-deb -x "$package" "$root"

# The changelog's latest entry and the software centre's latest release are this version.
version=$(field Version)
zcat "$root/usr/share/doc/roadroute/changelog.gz" >"$out/changelog"
[ "$(dpkg-parsechangelog -l "$out/changelog" -S Version)" = "$version" ] ||
  fail "the changelog's latest entry is not version $version"
[ "$(dpkg-parsechangelog -l "$out/changelog" -S Maintainer)" = "$maintainer" ] ||
  fail "the changelog's latest entry is not signed by '$maintainer'"
release=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' \
  "$root/usr/share/metainfo/$id.metainfo.xml")
[ "$release" = "$version" ] || fail "the metainfo's latest release is $release, not $version"

# The copyright file grants the licence of LICENSE, word for word.
granted=$(sed -n '/^License: Expat$/,/^$/p' "$root/usr/share/doc/roadroute/copyright" |
  tail -n +2 | sed 's/^ //; s/^\.$//')
licence=$(sed -n '/^Permission/,$p' "$source_dir/LICENSE")
[ "$granted" = "$licence" ] || fail "the copyright file's licence differs from LICENSE"

echo "package declares and holds the right things"
