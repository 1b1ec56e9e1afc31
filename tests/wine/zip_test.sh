#!/usr/bin/env bash
# The zip for those who do not install: the program, its readme and its licence at its top, the same
# bytes the installer holds, and nothing else; the documents as Windows' Notepad reads them, in CR
# LF and the readme's Chinese after a UTF-8 BOM.
# Usage: zip_test.sh ZIP STAGE VERSION   (STAGE: the folder of the files the installer holds)
set -euo pipefail
if [ $# -ne 3 ]; then
  echo "usage: $0 ZIP STAGE VERSION" >&2
  exit 2
fi
zip=$1 stage=$2 version=$3
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

unzip -tq "$zip" >/dev/null || fail "unzip finds the zip damaged"
names=$(unzip -Z1 "$zip" | LC_ALL=C sort)
expected=$(printf '%s\n' LICENSE.txt README.txt roadroute.exe)
[ "$names" = "$expected" ] || fail "the zip holds other files:
$(diff <(echo "$expected") <(echo "$names"))"
for file in $expected; do
  unzip -p "$zip" "$file" | cmp -s - "$stage/$file" || fail "the zip's $file is not the packaged one"
done

crlf() { sed 's/$/\r/' "$1"; }
cmp -s <(crlf "$source_dir/LICENSE") "$stage/LICENSE.txt" || fail "LICENSE.txt is not LICENSE in CR LF"
readme=$source_dir/packaging/windows/README.txt.in
cmp -s <(printf '\xef\xbb\xbf' && crlf "$readme" | sed "s/@PROJECT_VERSION@/$version/") \
  "$stage/README.txt" || fail "README.txt is not the readme in CR LF after a BOM"
echo "the zip holds the program and its two documents"
