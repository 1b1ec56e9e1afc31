#!/usr/bin/env bash
# Builds the Debian package from the build and checks what it declares and what it holds.
set -euo pipefail
build_dir=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
packages=("$out"/roadroute_*.deb)
if [ ${#packages[@]} -ne 1 ] || [ ! -f "${packages[0]}" ]; then fail "no single roadroute package in $out"; fi
package=${packages[0]}

[ "$(dpkg-deb -f "$package" Package)" = roadroute ] || fail "wrong package name"
depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-noto-cjk; do
  # A dependency is a comma-separated item, with or without a version.
  grep -Eq "(^|, )$needed( \(|,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

contents=$(dpkg-deb -c "$package" | awk '$1 !~ /^d/ {print $NF}' | sort)
expected=$(printf '%s\n' \
  ./usr/bin/roadroute \
  ./usr/share/applications/roadroute.desktop \
  ./usr/share/icons/hicolor/scalable/apps/roadroute.svg | sort)
[ "$contents" = "$expected" ] || fail "package holds: $contents"

echo "package declares and holds the right things"
