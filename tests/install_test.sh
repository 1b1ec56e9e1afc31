#!/usr/bin/env bash
# Installs the built program into a temporary root, as a package would under /usr, and checks that
# the program, its menu entry and its icon are where a desktop looks for them, and nothing else is.
set -euo pipefail
build_dir=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=/usr

DESTDIR="$root" cmake --install "$build_dir" --prefix "$prefix" >/dev/null

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

installed=$(cd "$root" && find . -type f | sort)
expected=$(printf '%s\n' \
  ".$prefix/bin/roadroute" \
  ".$prefix/share/applications/roadroute.desktop" \
  ".$prefix/share/icons/hicolor/scalable/apps/roadroute.svg" | sort)
[ "$installed" = "$expected" ] || fail "installed files differ: $(diff <(echo "$expected") <(echo "$installed"))"

[ -x "$root$prefix/bin/roadroute" ] || fail "the program is not executable"

entry="$root$prefix/share/applications/roadroute.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"

# The value of a key of the entry's one group, exactly as written.
value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value 'Name')" = "Road Route" ] || fail "English Name is '$(value 'Name')'"
[ "$(value 'Name\[zh_TW\]')" = "路徑搜尋" ] || fail "Name[zh_TW] is '$(value 'Name\[zh_TW\]')'"
[ -n "$(value 'Comment')" ] || fail "no English Comment"
[ -n "$(value 'Comment\[zh_TW\]')" ] || fail "no Comment[zh_TW]"

# The menu starts the program by the name it is installed under, and finds the icon by its name.
exec_line=$(value 'Exec')
[ -x "$root$prefix/bin/${exec_line%% *}" ] || fail "Exec=$exec_line names no installed program"
icon=$(value 'Icon')
[ -f "$root$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon names no installed icon"
xmllint --noout "$root$prefix/share/icons/hicolor/scalable/apps/$icon.svg" || fail "the icon is no well-formed SVG"

echo "installed layout is right"
