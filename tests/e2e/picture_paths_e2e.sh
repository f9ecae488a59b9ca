#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game given pictures on its own command line, in a real X window: a FIFO, named there or
# on the settings file's picture line, gets the error box at once and the game goes on; names that
# are not valid UTF-8 open and are written back at Exit byte for byte, whether they came to this
# start or were handed over to the game already running; a name the settings file cannot keep, an
# empty name and a folder's path are refused before anything starts; the error-box option with
# 100 KB of text gives a box that fits the screen. Run under with-xvfb.sh.
#   picture_paths_e2e.sh path/to/quilmo [output folder]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
quilmo=$(realpath "$1")
out=$(realpath "${2:-.}")
mkdir -p "$out"
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# window_named, wait_window and wait_gone.
# shellcheck source=tests/e2e/windows.sh
source "$here/windows.sh"

fail() {
    echo "FAIL: $*" >&2
    import -window root "$out/picture_paths_e2e-failure.png" 2>/dev/null &&
        echo "screenshot: $out/picture_paths_e2e-failure.png" >&2
    cat "$work"/*.log >"$out/picture_paths_e2e-failure.log" 2>/dev/null || true
    exit 1
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# A fresh player's folder $1, entered.
player() {
    mkdir -p "$1"
    cd "$1"
    printf 'numbers\r\n\r\n3\r\n3\r\n0\r\n' >quilmo.dat
    printf '9\r\n-\r\n-\r\n-\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n' >hs.dat
}

# A BMP of $2 (WxH) under the name $1, whatever its bytes.
bmp() {
    convert -size "$2" xc:teal BMP3:made.bmp
    mv made.bmp "$1"
}

# Presses OK on error box $1.
answer() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key Return
}

# Ends the game by Exit from main window $1, which writes the settings.
exit_game() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key ctrl+q
    wait_gone "$pid" || fail "Exit did not end the game"
    pid=""
}

# Line 2 of the settings file, its bytes in hex, so that any byte compares.
picture_line() { sed -n 2p quilmo.dat | tr -d '\r\n' | od -An -tx1 | tr -d ' \n'; }
hex() { printf '%s' "$1" | od -An -tx1 | tr -d ' \n'; }

# ---- A FIFO: named on the command line, and on the settings file's picture line ----
for way in command-line settings-file; do
    player "$work/fifo-$way"
    mkfifo pipe.jpg
    args=()
    if [ "$way" = command-line ]; then
        args=(-- pipe.jpg)
    else
        printf 'file\r\n%s\r\n3\r\n3\r\n0\r\n' "$PWD/pipe.jpg" >quilmo.dat
    fi
    t0=$(now_ms)
    "$quilmo" "${args[@]}" >"$work/fifo-$way.log" 2>&1 &
    pid=$!
    box=$(wait_window quilmo 20) || fail "a FIFO on the $way: no error box, the game waits on it"
    echo "a FIFO on the $way: exec to error box $(($(now_ms) - t0)) ms"
    answer "$box"
    wid=$(wait_window QUILMO) || fail "a FIFO on the $way: the main window did not follow"
    exit_game "$wid"
done

# ---- Names that are not valid UTF-8, relative to the folder the game starts in ----
names=($'\xe9t\xe9.bmp' $'lone\x80.bmp' $'euro\xe2\x82.bmp')
sizes=(800x400 600x400 400x400)
for name in "${names[@]}"; do
    player "$work/names-$(hex "$name")"
    bmp "$name" 400x300
    "$quilmo" -- "$name" >"$work/name-$(hex "$name").log" 2>&1 &
    pid=$!
    wid=$(wait_window QUILMO 20) || fail "$(printf %q "$name") on the command line: no main window"
    window_named quilmo >/dev/null && fail "$(printf %q "$name") on the command line: an error box"
    exit_game "$wid"
    [ "$(picture_line)" = "$(hex "$PWD/$name")" ] ||
        fail "$(printf %q "$name") on the command line: the settings hold $(picture_line), not $(hex "$PWD/$name")"
done

# The same names handed over to the game already running by later starts: each opens, seen by the
# window taking the shape of the picture (each of another shape).
player "$work/handed"
for i in 0 1 2; do bmp "${names[$i]}" "${sizes[$i]}"; done
"$quilmo" >"$work/handed.log" 2>&1 &
pid=$!
wid=$(wait_window QUILMO 20) || fail "the first game's window did not appear"
size() { xdotool getwindowgeometry "$wid" | awk '/Geometry/ { print $2 }'; }
for i in 0 1 2; do
    before=$(size)
    "$quilmo" -- "${names[$i]}" >"$work/second-$i.log" 2>&1 ||
        fail "the later start with $(printf %q "${names[$i]}") did not hand it over"
    deadline=$((SECONDS + 10))
    while [ "$(size)" = "$before" ]; do
        window_named quilmo >/dev/null && fail "$(printf %q "${names[$i]}") handed over: an error box"
        [ "$SECONDS" -lt "$deadline" ] || fail "$(printf %q "${names[$i]}") handed over: not opened"
        sleep 0.05
    done
done
exit_game "$wid"
[ "$(picture_line)" = "$(hex "$PWD/${names[2]}")" ] ||
    fail "the last name handed over is not the one in the settings"

# ---- Names that are no picture's or that the settings file cannot keep: refused before anything
# starts, with the reason on stderr and in the error box ----
player "$work/refused"
mkdir album
for name in $'line\nbreak.bmp' $'carriage\rreturn.bmp' $'end\x1aof file.bmp' "" album/; do
    what="the name $(printf %q "$name")"
    case $name in *.bmp) bmp "$name" 400x300 ;; esac
    status=0
    "$quilmo" -- "$name" >"$work/refused.log" 2>&1 &
    pid=$!
    box=$(wait_window quilmo 20) || fail "$what: no error box"
    answer "$box"
    wait_gone "$pid" || fail "$what: the game went on after the error box"
    wait "$pid" || status=$?
    pid=""
    [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1"
    grep -q "^quilmo cannot open" "$work/refused.log" || fail "$what: no reason on stderr"
    [ "$(cat quilmo.dat)" = "$(printf 'numbers\r\n\r\n3\r\n3\r\n0\r\n')" ] ||
        fail "$what: the settings changed"
done

# ---- The error-box option with a text far too long or too tall for any screen ----
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
declare -A texts=(
    [long]=$(head -c 100000 /dev/zero | tr '\0' x)
    [tall]=$(head -c 50000 /dev/zero | tr '\0' '\n' | sed 's/^/x/')
)
for what in long tall; do
    "$quilmo" --error-box "${texts[$what]}" >"$work/box-$what.log" 2>&1 &
    pid=$!
    box=$(wait_window quilmo 20) || fail "a $what text: no error box"
    eval "$(xdotool getwindowgeometry --shell "$box")"
    echo "a $what text: box ${WIDTH}x${HEIGHT} at $X,$Y on ${screen_w}x${screen_h}"
    if [ "$HEIGHT" -gt "$screen_h" ] || [ "$WIDTH" -gt "$screen_w" ]; then
        fail "a $what text: the box is ${WIDTH}x${HEIGHT}, larger than the screen"
    fi
    answer "$box"
    wait_gone "$pid" || fail "a $what text: OK did not end the box"
    pid=""
done
echo "PASS: FIFO pictures answered at once, names kept byte for byte, bad names refused, long error texts cut"
