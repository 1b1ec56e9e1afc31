#!/usr/bin/env bash
# Installs the built program into a temporary root, as a package would under /usr, and checks that
# the program, its menu entry, its icon, its software-centre entry and its manual page are where a
# desktop looks for them, under one id, with the documents a package carries, and nothing else is.
set -euo pipefail
build_dir=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=/usr
id=org.example.roadroute

DESTDIR="$root" cmake --install "$build_dir" --prefix "$prefix" >/dev/null

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

installed=$(cd "$root" && find . -type f | sort)
expected=$(printf '%s\n' \
  ".$prefix/bin/roadroute" \
  ".$prefix/share/applications/$id.desktop" \
  ".$prefix/share/icons/hicolor/scalable/apps/$id.svg" \
  ".$prefix/share/metainfo/$id.metainfo.xml" \
  ".$prefix/share/man/man1/roadroute.1.gz" \
  ".$prefix/share/doc/roadroute/copyright" \
  ".$prefix/share/doc/roadroute/changelog.gz" | sort)
[ "$installed" = "$expected" ] || fail "installed files differ: $(diff <(echo "$expected") <(echo "$installed"))"

[ -x "$root$prefix/bin/roadroute" ] || fail "the program is not executable"

entry="$root$prefix/share/applications/$id.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"

# The value of a key of the entry's one group, exactly as written.
value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value 'Name')" = "Road Route" ] || fail "English Name is '$(value 'Name')'"
[ "$(value 'Name\[zh_TW\]')" = "路徑搜尋" ] || fail "Name[zh_TW] is '$(value 'Name\[zh_TW\]')'"
[ -n "$(value 'Comment')" ] || fail "no English Comment"
[ -n "$(value 'Comment\[zh_TW\]')" ] || fail "no Comment[zh_TW]"

# The menu starts the program by the name it is installed under, and finds the icon by its name.
# The window's X class is the program's name, not the id: StartupWMClass lets a dock tell that the
# window belongs to this entry.
exec_line=$(value 'Exec')
program=${exec_line%% *}
[ -x "$root$prefix/bin/$program" ] || fail "Exec=$exec_line names no installed program"
[ "$(value 'StartupWMClass')" = "$program" ] || fail "StartupWMClass is not $program"
icon=$(value 'Icon')
[ "$icon" = "$id" ] || fail "Icon=$icon is not the id $id"
[ -f "$root$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon names no installed icon"
xmllint --noout "$root$prefix/share/icons/hicolor/scalable/apps/$icon.svg" || fail "the icon is no well-formed SVG"

# A software centre finds the component by its id and starts it through the entry it names.
metainfo="$root$prefix/share/metainfo/$id.metainfo.xml"
component() { xmllint --xpath "string(/component/$1)" "$metainfo"; }
[ "$(component id)" = "$id" ] || fail "the metainfo's id is '$(component id)'"
[ "$(component 'launchable[@type="desktop-id"]')" = "$id.desktop" ] ||
  fail "the metainfo launches '$(component 'launchable[@type="desktop-id"]')'"
[ "$(component 'provides/binary')" = "$program" ] || fail "the metainfo provides no binary $program"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli rejects the metainfo"

gzip -t "$root$prefix/share/man/man1/roadroute.1.gz" || fail "the manual page is no gzip file"

echo "installed layout is right"
