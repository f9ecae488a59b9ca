#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private Xvfb display with a private session bus and the accessibility bus,
# so that it can read a program's accessibility tree: with-a11y.sh command args...
# The program under test must be started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 (exported here).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [ -z "${QUILMO_A11Y_SESSION:-}" ]; then
    export QUILMO_A11Y_SESSION=1
    exec dbus-run-session -- "$here/with-xvfb.sh" "$0" "$@"
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 &
launcher=$!
trap 'kill "$launcher" 2>/dev/null; wait "$launcher" 2>/dev/null || true' EXIT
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
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
