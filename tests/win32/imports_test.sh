#!/usr/bin/env bash
# The program's file imports Windows' own DLLs alone (libgcc, libstdc++ and winpthread are linked
# in) and is a window program, which Windows opens no console for.
# Usage: tests/win32/imports_test.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=$1 program=$2
# The DLLs of Windows 10 and 11 that the program uses; a new one of Windows' own joins the list.
system='^(advapi32|comctl32|gdi32|gdiplus|imm32|kernel32|msvcrt|ole32|oleacc|oleaut32|user32|version)\.dll$'
headers=$("$objdump" -p "$program")
imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]')
if [ -z "$imports" ]; then
  echo "no import table in $program" >&2
  exit 1
fi
foreign=$(grep -Ev "$system" <<<"$imports" || true)
if [ -n "$foreign" ]; then
  echo "$program imports DLLs that Windows does not have:" $foreign >&2
  exit 1
fi
if ! grep -q '^Subsystem[[:space:]]*0*2[[:space:]]' <<<"$headers"; then
  echo "$program is not a window program:" >&2
  grep '^Subsystem' <<<"$headers" >&2
  exit 1
fi
echo "$program imports" $imports
