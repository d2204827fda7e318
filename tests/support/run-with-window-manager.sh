#!/bin/sh
# Runs a command on a private X server of the given size with a window manager, as on a desktop:
#   run-with-window-manager.sh 1024x600 command [arguments...]
# The server and the manager end with the command; its exit status is the script's.
set -eu

size=$1
shift

work=$(mktemp -d)
server=
manager=
finish() {
    [ -n "$manager" ] && kill "$manager" 2>/dev/null || true
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT INT TERM

# The server picks a free display itself and names it once it accepts clients.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/server.log" &
server=$!
tries=0
while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    if ! kill -0 "$server" 2>/dev/null || [ "$tries" -gt 300 ]; then
        echo "The X server did not start:" >&2
        cat "$work/server.log" >&2
        exit 1
    fi
    sleep 0.1
done
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

HOME=$work openbox --sm-disable >"$work/manager.log" 2>&1 &
manager=$!
# The manager runs once it names itself on the root window.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    tries=$((tries + 1))
    if ! kill -0 "$manager" 2>/dev/null || [ "$tries" -gt 300 ]; then
        echo "The window manager did not start:" >&2
        cat "$work/manager.log" >&2
        exit 1
    fi
    sleep 0.1
done

export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
