#!/usr/bin/env bash
# Runs Debian's and the desktop's own checkers on the package, as a distribution would before
# taking it: lintian on the package, appstreamcli on its software-centre entry and
# desktop-file-validate on its menu entry. Any error or warning fails; what they say is printed,
# informational notes included.
# Usage: tests/package_lint.sh PACKAGE.deb
set -euo pipefail
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "usage: $0 PACKAGE.deb   (one package, that exists)" >&2
  exit 2
fi
package=$1
contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
failed=0

echo "lintian $(basename "$package"):"
report=$(lintian --fail-on error,warning --display-info "$package" 2>&1) || failed=1
# CI runs as root, which lintian only advises against.
tags=$(grep -v -x 'running with root privileges is not recommended!' <<<"$report" || true)
echo "${tags:-no tags}"

dpkg-deb -x "$package" "$contents"
for metainfo in "$contents"/usr/share/metainfo/*.xml; do
  echo "appstreamcli validate --no-net ${metainfo#"$contents"/}:"
  # Its exit status counts errors and warnings; infos and pedantic notes pass.
  appstreamcli validate --no-net "$metainfo" || failed=1
done

for entry in "$contents"/usr/share/applications/*.desktop; do
  echo "desktop-file-validate ${entry#"$contents"/}:"
  # It exits 0 on warnings, so its output is read.
  report=$(desktop-file-validate "$entry" 2>&1) || failed=1
  report=${report//"$contents"/}
  if [ -n "$report" ]; then echo "$report"; fi
  if grep -q -E ': (error|warning): ' <<<"$report"; then failed=1; fi
done

if [ $failed -ne 0 ]; then
  echo "FAIL: a checker reports an error or a warning" >&2
  exit 1
fi
echo "lintian, appstreamcli and desktop-file-validate accept the package"
