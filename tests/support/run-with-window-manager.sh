#!/bin/sh
# Runs a command on a private X server of the given size with a window manager, as on a desktop:
#   run-with-window-manager.sh [--without-window-manager] 1024x600 command [arguments...]
# Without the manager the server is bare, for what the command then sets on the root window itself.
# The server and the manager end with the command; its exit status is the script's.
set -eu

with_manager=yes
if [ "$1" = --without-window-manager ]; then
    with_manager=no
    shift
fi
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

# Waits up to 30 seconds until the check passes while the process runs; else shows its log.
wait_until() {
    what=$1 process=$2 log=$3
    shift 3
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        if ! kill -0 "$process" 2>/dev/null || [ "$tries" -gt 300 ]; then
            echo "The $what did not start:" >&2
            cat "$log" >&2
            exit 1
        fi
        sleep 0.1
    done
}

# The server picks a free display itself and names it once it accepts clients.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/server.log" &
server=$!
wait_until "X server" "$server" "$work/server.log" test -s "$work/display"
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

if [ "$with_manager" = yes ]; then
    HOME=$work openbox --sm-disable >"$work/manager.log" 2>&1 &
    manager=$!
    # The manager runs once it names itself on the root window.
    manager_named() {
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
    }
    wait_until "window manager" "$manager" "$work/manager.log" manager_named
fi

export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
