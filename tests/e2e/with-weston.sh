#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a private Wayland session: a headless Weston on a socket in a private runtime
# folder, a private session bus and the accessibility bus, so that the command can start a program
# on Wayland and read its accessibility tree: with-weston.sh [-s WxH] command args...
# Exported for the command: XDG_RUNTIME_DIR, WAYLAND_DISPLAY, QT_QPA_PLATFORM=wayland and
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; DISPLAY is unset, so nothing can reach an X server instead.
set -euo pipefail
size=1600x1200
if [ "${1:-}" = "-s" ]; then size=$2; shift 2; fi
if [ -z "${QUILMO_WESTON_SESSION:-}" ]; then
    export QUILMO_WESTON_SESSION=1
    exec dbus-run-session -- "$0" -s "$size" "$@"
fi

tmp=$(mktemp -d)
weston_pid=""
launcher=""
cleanup() {
    [ -n "$launcher" ] && kill "$launcher" 2>/dev/null && wait "$launcher" 2>/dev/null
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

unset DISPLAY WAYLAND_SOCKET
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=quilmo-test
# Pixman draws the windows, so the compositor needs no graphics device; a config file of its own
# that leaves out the desktop's fade-in at the start, whose last steps come so far apart that two
# screenshots in a row can look alike before it ends; no idle time-out that could blank the output
# mid-test; --debug lets weston-screenshooter take pictures of the output.
printf '[shell]\nstartup-animation=none\n' >"$tmp/weston.ini"
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --use-pixman --width="${size%x*}" \
    --height="${size#*x}" --config="$tmp/weston.ini" --idle-time=0 --debug --log="$tmp/weston.log" &
weston_pid=$!
for _ in $(seq 1 200); do
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.05
done
if [ ! -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; then
    echo "weston did not start:" >&2
    cat "$tmp/weston.log" >&2
    exit 1
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 &
launcher=$!
# Asking for the bus's address before the launcher owns its name would start a second one.
owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 1 200); do
    owned && break
    sleep 0.05
done
owned || { echo "the accessibility bus did not start" >&2; exit 1; }

export QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
rc=0
"$@" || rc=$?
if [ "$rc" -ne 0 ]; then
    echo "--- weston's log" >&2
    tail -n 40 "$tmp/weston.log" >&2
fi
exit "$rc"
