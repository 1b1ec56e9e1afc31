#!/usr/bin/env bash
# The Windows installer under Wine, in the session's prefix: `/S` installs the program, its readme,
# its licence and the uninstaller into Program Files, the Start-menu shortcut and the uninstall key
# with its values; the shortcut opens the installed program's window, which closes on Alt+F4; the
# key's QuietUninstallString removes every file, folder, shortcut and key the installer made. What
# is checked is the prefix's files and registry before, between and after, never an exit status.
# Usage: installer_test.sh INSTALLER STAGE VERSION WAIT_TREE
#   STAGE: the folder of the files the installer holds; WAIT_TREE: tests/wine/wait_tree.exe, which
#   runs the installer, the shortcut and the uninstaller until every process they start has ended
#   (an NSIS uninstaller hands its work to a copy of itself and returns at once).
set -euo pipefail
if [ $# -ne 4 ]; then
  echo "usage: $0 INSTALLER STAGE VERSION WAIT_TREE" >&2
  exit 2
fi
installer=$1 stage=$2 version=$3 wait_tree=$4
if [ -z "${ROADROUTE_WINE_SESSION:-}" ]; then
  echo "$0: no Windows session here: run it with make test-windows" >&2
  exit 2
fi

drive=$WINEPREFIX/drive_c
folder='Program Files/Road Route'
shortcut='ProgramData/Microsoft/Windows/Start Menu/Programs/路徑搜尋 (Road Route).lnk'
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\RoadRoute'
work=$(mktemp -d "$ROADROUTE_WINE_SESSION/tmp/installer-test.XXXXXX")
opened=''  # the shortcut's wait_tree while the program runs: ending it ends the program
trap 'if [ -n "$opened" ]; then kill "$opened" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
started=$EPOCHREALTIME

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Z: is the Unix root in every Wine prefix; C: is drive_c.
unix_to_windows() { printf 'Z:%s' "${1//\//\\}"; }
drive_to_windows() { printf 'C:\\%s' "${1//\//\\}"; }
# The seconds since a time taken from $EPOCHREALTIME, to a tenth.
seconds_since() {
  local micro=$((${EPOCHREALTIME/./} - ${1/./}))
  printf '%d.%d' $((micro / 1000000)) $((micro / 100000 % 10))
}

# Every file and folder of drive C, one a line, with its type (f or d).
files() { (cd "$drive" && find . -mindepth 1 -printf '%y %P\n' | LC_ALL=C sort); }

# The user's temporary folder as a path in drive C: users/NAME/Temp under Wine 8,
# users/NAME/AppData/Local/Temp under Wine 10, as on Windows.
temporary=$(wine cmd /c 'echo %TEMP%' </dev/null 2>/dev/null | tr -d '\r' |
  sed 's/^C:\\//; s/\\/\//g')
[[ $temporary == users/* ]] || fail "no temporary folder of the user in drive C: '$temporary'"

# A registry key as text, nothing when there is no such key: reg export writes UTF-16 with CR LF.
# HKCU\Console is left out: Wine 10's console host writes it as the test's own console commands
# start.
registry() {
  local file=$work/export.reg
  rm -f "$file"
  wine reg export "$1" "$(unix_to_windows "$file")" /y >/dev/null 2>&1 || return 0
  iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' |
    awk '/^\[/ { console = index($0, "[HKEY_CURRENT_USER\\Console") == 1 } !console'
}
# Where an installer's keys go: the uninstall keys of both views of the machine's registry (a 32-bit
# view's would be in Wow6432Node), and the user's. The whole of HKLM\Software takes 7 s to export.
watched_keys() {
  registry 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
  registry 'HKLM\Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall'
  registry HKCU
}

# run COMMAND_LINE: a Windows command line, until every process it started has ended. Its status
# decides nothing (the files and keys do); wait_tree says so when it gives up waiting.
run() { wine "$wait_tree" "$1" </dev/null || true; }

files_before=$(files)
registry_before=$(watched_keys)

phase=$EPOCHREALTIME
run "\"$(unix_to_windows "$installer")\" /S"
installed_in=$(seconds_since "$phase")

# What /S made: exactly these files and folders, nothing removed, the files the installer holds.
files_installed=$(files)
added=$(LC_ALL=C comm -13 <(echo "$files_before") <(echo "$files_installed"))
removed=$(LC_ALL=C comm -23 <(echo "$files_before") <(echo "$files_installed"))
expected=$(printf '%s\n' "d $folder" "f $folder/LICENSE.txt" "f $folder/README.txt" \
  "f $folder/roadroute.exe" "f $folder/uninstall.exe" "f $shortcut" | LC_ALL=C sort)
[ "$added" = "$expected" ] || fail "the installer made other files than expected:
$(diff <(echo "$expected") <(echo "$added"))"
[ -z "$removed" ] || fail "the installer removed: $removed"
for file in roadroute.exe README.txt LICENSE.txt; do
  cmp -s "$stage/$file" "$drive/$folder/$file" || fail "the installed $file is not the packaged one"
done

# The uninstall key, value by value: Windows' list of installed apps shows it.
program_path=$(drive_to_windows "$folder/roadroute.exe")
uninstaller_path=$(drive_to_windows "$folder/uninstall.exe")
size=$(cd "$drive/$folder" && cat ./* | wc -c)
reg_string() { sed 's/\\/\\\\/g; s/"/\\"/g' <<<"$1"; }  # a value as a .reg file writes it
expected_key=$(
  LC_ALL=C sort <<EOF
"DisplayIcon"="$(reg_string "$program_path")"
"DisplayName"="路徑搜尋 (Road Route)"
"DisplayVersion"="$version"
"EstimatedSize"=dword:$(printf '%08x' $((size / 1024)))
"InstallLocation"="$(reg_string "$(drive_to_windows "$folder")")"
"NoModify"=dword:00000001
"NoRepair"=dword:00000001
"Publisher"="The Road Route developers"
"QuietUninstallString"="$(reg_string "\"$uninstaller_path\" /S")"
"UninstallString"="$(reg_string "\"$uninstaller_path\"")"
EOF
)
key_values=$(registry "$key" | grep '^"' | LC_ALL=C sort || true)
[ "$key_values" = "$expected_key" ] || fail "the uninstall key differs:
$(diff <(echo "$expected_key") <(echo "$key_values"))"

# The shortcut, as a user starts it, until the program's window is mapped and active; Alt+F4, a
# user's too, closes it. The window must be the installed program's: Wine names a process by its
# Windows path.
phase=$EPOCHREALTIME
log=$work/shortcut.log
wine "$wait_tree" "start \"$(drive_to_windows "$shortcut")\"" >"$log" 2>&1 </dev/null &
opened=$!
class='roadroute\.exe'  # Wine names a program's X windows after its file
window=''
deadline=$((SECONDS + 30))
until [ -n "$window" ]; do
  active=$(xdotool getactivewindow 2>/dev/null || true)
  if [ -n "$active" ] &&
    xdotool search --onlyvisible --classname "^$class\$" 2>/dev/null | grep -qx "$active"; then
    window=$active
  fi
  kill -0 "$opened" 2>/dev/null || fail "the program ended before its window was up: $(cat "$log")"
  [ $SECONDS -lt $deadline ] || fail "no active window of the program within 30 s"
  sleep 0.05
done
window_in=$(seconds_since "$phase")
window_pid=$(xprop -id "$window" _NET_WM_PID | sed -n 's/.* = //p')
window_program=$(tr '\0' '\n' <"/proc/$window_pid/cmdline" | head -n 1)
[ "$window_program" = "$program_path" ] || fail "the shortcut opened $window_program"
# While the program runs, its file can be neither replaced nor removed: a silent install or
# uninstall stops with status 2 and changes nothing. The uninstaller that the key names hands its
# work to a copy of itself and returns at once; run in place (_?=) it is the one that does the work,
# and its status is the copy's.
# The copies the uninstaller makes of itself in the temporary folder aside.
files_but_copies() { files | grep -v '/~nsu[^/]*\.tmp' || true; }
files_running=$(files_but_copies)
key_running=$(registry "$key")
set +e
wine "$wait_tree" "\"$(unix_to_windows "$installer")\" /S" </dev/null
install_status=$?
run "$(wine reg query "$key" /v QuietUninstallString 2>/dev/null | tr -d '\r' |
  sed -n 's/^ *QuietUninstallString *REG_SZ *//p')"
wine "$wait_tree" "\"$uninstaller_path\" /S _?=$(drive_to_windows "$folder")" </dev/null
uninstall_status=$?
set -e
[ "$install_status" = 2 ] || fail "a silent install over the running program ended with $install_status, not 2"
[ "$uninstall_status" = 2 ] ||
  fail "a silent uninstall with the program running ended with $uninstall_status, not 2"
[ "$(files_but_copies)" = "$files_running" ] ||
  fail "the installer or the uninstaller changed files while the program ran:
$(diff <(echo "$files_running") <(files_but_copies))"
for file in roadroute.exe README.txt LICENSE.txt; do
  cmp -s "$stage/$file" "$drive/$folder/$file" || fail "$file changed while the program ran"
done
[ "$(registry "$key")" = "$key_running" ] || fail "the uninstall key changed while the program ran"

# Under Wine on a busy machine a window reported active has been seen to miss the first Alt+F4;
# a user presses it again.
presses=0
while kill -0 "$opened" 2>/dev/null && [ $presses -lt 3 ]; do
  xdotool key alt+F4
  presses=$((presses + 1))
  deadline=$((SECONDS + 5))
  while kill -0 "$opened" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
done
wait "$opened" || fail "the program did not end on Alt+F4, pressed $presses times: $(cat "$log")"
opened=

# The uninstaller as Windows runs it for a silent removal, from the key.
uninstall=$(wine reg query "$key" /v QuietUninstallString 2>/dev/null | tr -d '\r' |
  sed -n 's/^ *QuietUninstallString *REG_SZ *//p')
[ -n "$uninstall" ] || fail "no QuietUninstallString in $key"
phase=$EPOCHREALTIME
run "$uninstall"
uninstalled_in=$(seconds_since "$phase")
files_uninstalled=$(files)

# Nothing of the installer's is left. The one thing the uninstall adds is its own copy in the
# temporary folder, which cannot delete itself while it runs: it leaves it to Windows to delete at
# the next start (PendingFileRenameOperations).
pending=$(wine reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' \
  /v PendingFileRenameOperations 2>/dev/null | tr -d '\r')
temporary_copy="^${temporary//./\\.}/~nsu[^/]*\\.tmp(/[^/]+)?\$"
left=''
while read -r type path; do
  [ -n "$path" ] || continue
  if [[ $path =~ $temporary_copy ]] &&
    grep -qF "\\??\\$(drive_to_windows "$path")\\0" <<<"$pending"; then
    continue
  fi
  left+="$type $path"$'\n'
done < <(LC_ALL=C comm -13 <(echo "$files_before") <(echo "$files_uninstalled"))
removed=$(LC_ALL=C comm -23 <(echo "$files_before") <(echo "$files_uninstalled"))
[ -z "$left" ] || fail "the uninstaller left behind:
$left"
[ -z "$removed" ] || fail "the uninstaller removed what was there before: $removed"
absent=$(wine reg query "$key" 2>&1 | tr -d '\r' || true)
[ "$absent" = "reg: Unable to find the specified registry key" ] ||
  fail "the uninstall key is still there: $absent"
registry_after=$(watched_keys)
[ "$registry_after" = "$registry_before" ] || fail "the registry differs from before the install:
$(diff <(echo "$registry_before") <(echo "$registry_after"))"

echo "installed in $installed_in s, window active in $window_in s, closed after $presses Alt+F4," \
  "uninstalled in $uninstalled_in s; $(seconds_since "$started") s in all"
