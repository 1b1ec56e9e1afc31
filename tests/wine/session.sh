# A private Windows session for the cross-built programs: an Xvfb of its own with openbox on it, and
# a Wine prefix of its own, a fresh copy of the build folder's template prefix, whose wineserver is
# started first and stopped last. Sourced by tests/wine/in-session and tests/wine/screenshot:
#
#   source tests/wine/session.sh
#   trap stop_wine_session EXIT
#   trap 'exit 130' INT TERM
#   start_wine_session BUILD_DIR   # exports DISPLAY, WINEPREFIX and the rest for what runs in it
#   wine program.exe
#
# ROADROUTE_WINE_DPI=144 gives the session's desktop that DPI (LogPixels in its prefix, read by
# each program as it starts) and a screen as much larger, so that the scaled window fits on it.
#
# Only what the session started is stopped: a command run with run_in_wine_session by its process
# group, the wineserver of its own prefix (which ends every Wine program of that prefix), then
# openbox and Xvfb by their PIDs. The template (BUILD_DIR/wine-prefix) is made in a
# session once, and again whenever Wine, prefix.reg or this file changes.

wine_session_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$wine_session_here/xvfb.sh"

wine_session_dir=''
wine_session_servers=()  # the prefixes whose wineserver the session started
wine_session_pids=()     # its other processes, newest last
wine_session_command=''  # the process group of run_in_wine_session's command

wine_session_log() {
  echo "wine session: $*" >&2
}

# The session's programs see nothing of the caller's desktop or locale, and keep their files in the
# session's folder (Wine links a prefix's user folders to $HOME), but for the server's socket: no
# TMPDIR, which Debian's Wine 10 aborts on ("free(): invalid pointer"), so Debian's Wine puts it in
# a new folder /tmp/wine-XXXXXX, named in the prefix's file wineserver, which
# remove_server_folder removes. Scratch files of the session's own go in $ROADROUTE_WINE_SESSION/tmp.
wine_session_environment() {
  local name
  unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS XDG_RUNTIME_DIR XDG_SESSION_TYPE \
    XDG_CURRENT_DESKTOP SESSION_MANAGER XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME \
    LANGUAGE WINEPREFIX WINEARCH WINESERVER WINELOADER TMPDIR
  for name in $(compgen -e); do
    if [[ $name == LC_* ]]; then unset "$name"; fi
  done
  export HOME=$wine_session_dir/home LANG=C.UTF-8
  # No Mono or Gecko to offer, no menu entries made for what a test installs, no debug output.
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
  export ROADROUTE_WINE_SESSION=$wine_session_dir
  ROADROUTE_WINE_SERVER_CPU=$(wine_server_cpu)
  export ROADROUTE_WINE_SERVER_CPU
}

# Without a window manager Wine waits 2 s on every hidden window and keys follow the pointer.
start_openbox() {
  local config=$wine_session_dir/openbox.xml _
  cat >"$config" <<'XML'
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc"><focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus><desktops><number>1</number></desktops></openbox_config>
XML
  openbox --sm-disable --config-file "$config" >"$wine_session_dir/openbox.log" 2>&1 </dev/null &
  wine_session_pids+=($!)
  # Openbox sets the root window's _NET_SUPPORTING_WM_CHECK once it manages the screen.
  for _ in $(seq 200); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then return 0; fi
    kill -0 "$!" 2>/dev/null || break
    sleep 0.05
  done
  wine_session_log "openbox did not take the display:"
  cat "$wine_session_dir/openbox.log" >&2
  return 1
}

# The processor the session's wineserver runs on. A call to the server from another processor waits
# for that processor to wake, about 90 us on the virtual machines here against 10 us on the same
# one, and a window program calls the server at almost every step: tests/wine/run runs the window
# tests on this processor too (ROADROUTE_WINE_NEAR_SERVER).
wine_server_cpu() {
  taskset -cp $$ | sed 's/.*: //; s/[,-].*//'
}

# start_wineserver PREFIX: the prefix's server, persistent, so that a program's exit never waits for
# it and none of the programs holds a pipe of the caller through a server it started. It returns once
# the server takes clients.
start_wineserver() {
  local prefix=$1
  if ! WINEPREFIX=$prefix taskset -c "$ROADROUTE_WINE_SERVER_CPU" wineserver -p \
    >>"$wine_session_dir/wineserver.log" 2>&1 </dev/null; then
    wine_session_log "the wineserver for $prefix did not start:"
    cat "$wine_session_dir/wineserver.log" >&2
    return 1
  fi
  wine_session_servers+=("$prefix")
}

# remove_server_folder PREFIX: the folder of the prefix's ended server, which its socket was in.
remove_server_folder() {
  local folder
  folder=$(cat "$1/wineserver" 2>/dev/null) || return 0
  if [[ $folder =~ ^wine-[A-Za-z0-9]+$ ]]; then rm -rf "/tmp/$folder"; fi
}

# stop_wineserver PREFIX: wineserver -k returns once the server has ended, and every program of the
# prefix with it.
stop_wineserver() {
  local prefix=$1 i
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  remove_server_folder "$prefix"
  for i in "${!wine_session_servers[@]}"; do
    if [ "${wine_session_servers[i]}" = "$prefix" ]; then unset 'wine_session_servers[i]'; fi
  done
}

# wine_in PREFIX LOG COMMAND...: a Wine command with its output in a log of the session.
wine_in() {
  local prefix=$1 log=$wine_session_dir/$2
  shift 2
  if ! WINEPREFIX=$prefix wine "$@" >"$log" 2>&1 </dev/null; then
    wine_session_log "'$*' failed; its output:"
    cat "$log" >&2
    return 1
  fi
}

# The template: a new prefix set up in full (wineboot --init returns once it is), the settings of
# prefix.reg, and the font cache filled by one run of the probe. Its user folders become folders of
# its own instead of links to this session's $HOME, and the note of where its server's socket was
# goes with the folder, so that a copy shares nothing with the session that made it.
make_template() {
  local template=$1 probe=$2 new=$1.new link
  local started=$SECONDS
  wine_session_log "making the template prefix $template (once; about 10 s)"
  rm -rf "$new"
  mkdir -p "$new"
  start_wineserver "$new"
  wine_in "$new" wineboot.log wineboot --init
  wine_in "$new" regedit.log regedit /S "$wine_session_here/prefix.reg"
  wine_in "$new" template-probe.log "$probe"
  stop_wineserver "$new"
  find "$new/drive_c/users" -type l -print0 | while IFS= read -r -d '' link; do
    rm "$link"
    mkdir "$link"
  done
  rm -f "$new/wineserver"
  echo "$3" >"$new/.template-key"
  rm -rf "$template"
  mv "$new" "$template"
  wine_session_log "template made in $((SECONDS - started)) s"
}

# ensure_template BUILD_DIR PROBE: the template, made anew when what it is made from has changed.
ensure_template() {
  local template=$1/wine-prefix probe=$2 key lock
  key=$({
    wine --version
    cat "$wine_session_here/prefix.reg" "${BASH_SOURCE[0]}"
  } | sha256sum | cut -c1-16)
  exec {lock}>"$template.lock"
  flock "$lock"  # one session makes it; another waits and then uses it
  if [ "$(cat "$template/.template-key" 2>/dev/null)" != "$key" ]; then
    make_template "$template" "$probe" "$key"
  fi
  exec {lock}>&-
}

# The probe stays on the desktop for the whole session; its last line says whether the prefix draws
# the window's faces with Chinese glyphs (its lines end in CR LF, as a Windows program's do).
start_desktop_keeper() {
  local probe=$1 log=$wine_session_dir/probe.log _ last
  wine "$probe" --hold >"$log" 2>&1 </dev/null &
  wine_session_pids+=($!)
  for _ in $(seq 600); do
    last=$(tail -n 1 "$log" | tr -d '\r')
    case $last in
      ready) return 0 ;;
      no\ Chinese\ glyphs*) break ;;
    esac
    kill -0 "$!" 2>/dev/null || break
    sleep 0.05
  done
  wine_session_log "the prefix is not ready; the probe said:"
  cat "$log" >&2
  return 1
}

# start_wine_session BUILD_DIR: the whole session, ready for programs; BUILD_DIR holds the probe
# (built with the Windows tests) and the template.
start_wine_session() {
  local build_dir probe started=$SECONDS
  build_dir=$(cd "$1" && pwd)
  probe=$build_dir/tests/wine/prefix_probe.exe
  if [ ! -f "$probe" ]; then
    wine_session_log "$probe is missing: build the Windows tests first (make test-windows)"
    return 1
  fi
  wine_session_dir=$(mktemp -d "${TMPDIR:-/tmp}/roadroute-wine.XXXXXX")
  mkdir "$wine_session_dir/home" "$wine_session_dir/tmp"
  # X resources, none: with no file of them (and none on the display) Xlib looks for the file again
  # each time a Wine program selects a font, which Wine does as it asks Xft's antialiasing, and
  # that took half the time of a paint of the road map.
  : >"$wine_session_dir/home/.Xdefaults"
  wine_session_environment
  local dpi=${ROADROUTE_WINE_DPI:-96}
  start_xvfb "$wine_session_dir" "$((1280 * dpi / 96))x$((1024 * dpi / 96))"
  start_openbox
  ensure_template "$build_dir" "$probe"
  cp -a "$build_dir/wine-prefix" "$wine_session_dir/prefix"
  export WINEPREFIX=$wine_session_dir/prefix
  start_wineserver "$WINEPREFIX"
  if [ "$dpi" != 96 ]; then
    wine_in "$WINEPREFIX" dpi.log reg add 'HKCU\Control Panel\Desktop' /v LogPixels \
      /t REG_DWORD /d "$dpi" /f
  fi
  start_desktop_keeper "$probe"
  wine_session_log "ready in $((SECONDS - started)) s on display $DISPLAY at $dpi DPI," \
    "the window's faces drawn with $(tr -d '\r' <"$wine_session_dir/probe.log" | sed -n '1s/^[^:]*: //p')"
}

# run_in_wine_session COMMAND...: COMMAND in a process group of its own, so that an interrupted
# session stops all it started; returns its status.
run_in_wine_session() {
  local status=0
  setsid "$@" &
  wine_session_command=$!
  wait "$wine_session_command" || status=$?
  wine_session_command=''
  return "$status"
}

stop_wine_session() {
  local prefix pid i
  if [ -n "$wine_session_command" ]; then
    kill -TERM -- "-$wine_session_command" 2>/dev/null || true
    wait "$wine_session_command" 2>/dev/null || true
  fi
  for prefix in "${wine_session_servers[@]}"; do stop_wineserver "$prefix"; done
  for ((i = ${#wine_session_pids[@]} - 1; i >= 0; i--)); do
    pid=${wine_session_pids[i]}
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  wine_session_pids=()
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  XVFB_PID=''
  if [ -n "$wine_session_dir" ]; then rm -rf "$wine_session_dir"; fi
  wine_session_dir=''
}
