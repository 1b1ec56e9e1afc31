# The X server of a Windows test session, kept apart so that how a display is chosen can change in
# one place. Sourced by tests/wine/session.sh.
#
# start_xvfb DIR [WIDTHxHEIGHT]: starts an Xvfb of its own (1280x1024 unless told), its log and
# display number in DIR, and sets XVFB_PID and DISPLAY. Xvfb picks a display that no other X server
# on the machine holds and writes its number once it takes clients.
start_xvfb() {
  local dir=$1 size=${2:-1280x1024} _
  Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${size}x24" \
    3>"$dir/xvfb.display" 2>"$dir/xvfb.log" </dev/null &
  XVFB_PID=$!
  for _ in $(seq 300); do
    [ -s "$dir/xvfb.display" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$dir/xvfb.display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=:$(cat "$dir/xvfb.display")
}
