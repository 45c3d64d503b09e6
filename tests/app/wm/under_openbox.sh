#!/bin/sh
# Runs a test program on an X server of its own (Xvfb, at the screen size
# given) under the openbox window manager, so that the program's windows get
# real frames, placed and activated as on a desktop:
#   under_openbox.sh WIDTHxHEIGHT PROGRAM [ARGUMENTS...]
# The server picks a free display number itself, so runs side by side do not
# meet. Without Xvfb or openbox the test is skipped (status 77).
set -eu

size=$1
shift

for tool in Xvfb openbox; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed; the window manager tests need the Debian" \
      "packages xvfb and openbox (scripts/setup.sh installs them)."
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/moonshade-wm.XXXXXX")
xvfb=""
wm=""
finish() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM HUP

# Xvfb writes its display number to descriptor 3 once it takes connections.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -nolisten unix:abstract \
  3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
tries=0
until [ -s "$work/display" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 200 ] || ! kill -0 "$xvfb" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  sleep 0.05
done
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

# openbox with its system-wide settings, keeping its files out of $HOME. The
# test program waits until the window manager has taken over the screen.
mkdir -p "$work/config" "$work/cache"
XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" openbox --sm-disable \
  >"$work/openbox.log" 2>&1 &
wm=$!

echo "X server $DISPLAY at $size with openbox"
# No session bus: the program has nothing to say on one, and should not reach
# the bus of a desktop the tests happen to run in.
status=0
DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb "$@" || status=$?
if [ "$status" -ne 0 ] && [ -s "$work/openbox.log" ]; then
  echo "openbox said:" >&2
  cat "$work/openbox.log" >&2
fi
exit "$status"
