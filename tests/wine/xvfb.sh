# The X server of a Windows test session: the project's one private X server, scripts/private-xvfb.
# Sourced by tests/wine/session.sh.
#
# start_xvfb DIR: starts the server, its log, cookie and display number in DIR, and sets XVFB_PID,
# DISPLAY and XAUTHORITY for what the session runs.
start_xvfb() {
  local dir=$1 _
  export XAUTHORITY=$dir/xauthority
  "$wine_session_here/../../scripts/private-xvfb" >"$dir/xvfb.display" 2>"$dir/xvfb.log" </dev/null &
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
  export DISPLAY=:$(head -n 1 "$dir/xvfb.display")
}
