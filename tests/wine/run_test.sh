#!/usr/bin/env bash
# tests/wine/run with a stand-in for wine: a program that printed nothing is started again, twice
# at most, and said so; one that printed anything never is, whatever its status.
set -euo pipefail
emulator=$(cd "$(dirname "$0")" && pwd)/run
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
# The stand-in ends silently with status 5 for its first SILENT starts, then prints and ends with
# STATUS.
cat >"$bin/wine" <<'STANDIN'
#!/usr/bin/env bash
starts=$(( $(cat "$STANDIN_DIR/starts" 2>/dev/null || echo 0) + 1 ))
echo $starts >"$STANDIN_DIR/starts"
[ "$starts" -le "$SILENT" ] && exit 5
echo "[==========] ran $*"
echo "a line on stderr" >&2
exit "$STATUS"
STANDIN
chmod +x "$bin/wine"

fails=0
# check TITLE SILENT STATUS ARGUMENT EXPECTED_STATUS EXPECTED_STARTS
check() {
  local title=$1 silent=$2 status=$3 argument=$4 expected_status=$5 expected_starts=$6
  rm -f "$bin/starts"
  set +e
  output=$(PATH=$bin:$PATH STANDIN_DIR=$bin SILENT=$silent STATUS=$status ROADROUTE_WINE_SESSION=1 \
    "$emulator" prog.exe "$argument" 2>&1)
  local got=$?
  set -e
  local starts
  starts=$(cat "$bin/starts")
  if [ "$got" != "$expected_status" ] || [ "$starts" != "$expected_starts" ]; then
    echo "FAIL: $title: status $got after $starts starts, expected $expected_status after $expected_starts"
    echo "$output" | sed 's/^/  | /'
    fails=$((fails + 1))
  fi
}

check "a program that begins is started once" 0 0 --gtest_filter=A 0 1
check "a program that ran and failed is not started again" 0 1 --gtest_filter=A 1 1
check "one silent end, then the run" 1 0 --gtest_filter=A 0 2
check "two silent ends, then a failing run" 2 3 --gtest_filter=A 3 3
check "three silent ends fail" 3 0 --gtest_filter=A 1 3
check "the test list is a GoogleTest run too" 1 0 --gtest_list_tests 0 2
check "a silent end with status 0 is no pass" 1 0 --gtest_filter=A 0 2
check "a program run without arguments" 1 0 "" 0 2

rm -f "$bin/starts"
output=$(PATH=$bin:$PATH STANDIN_DIR=$bin SILENT=1 STATUS=0 ROADROUTE_WINE_SESSION=1 \
  "$emulator" prog.exe --gtest_filter=A 2>&1)
grep -q "prog.exe ended before it began (status 5, nothing printed), start 1 of 3" <<<"$output" ||
  { echo "FAIL: the restart is not said: $output"; fails=$((fails + 1)); }
grep -q "^\[==========\] ran prog.exe --gtest_filter=A$" <<<"$output" && grep -q "^a line on stderr$" <<<"$output" ||
  { echo "FAIL: the program's output does not pass through: $output"; fails=$((fails + 1)); }

[ $fails -eq 0 ] && echo "the emulator starts again only what never began"
exit $((fails > 0))
