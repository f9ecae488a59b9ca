#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The quilmo command in a scratch install, with a stand-in where the game belongs: where it keeps
# the player's files and what it writes there, that a player's own files are left alone, how it
# hands a picture to the game, its options, and what it refuses (each refusal one line on stderr
# and, on a desktop, the game's error box; changing nothing).
#   launcher_test.sh path/to/built/launcher game-path-seen-from-the-launcher's-folder version
set -euo pipefail
launcher=$(realpath "$1")
game_from_launcher=$2
version=$3

work=$(mktemp -d)
trap 'chmod -R u+rwX "$work" 2>/dev/null; rm -rf "$work"' EXIT
# Folders a second user reaches in the permission cases.
chmod 755 "$work"

failures=0
checks=0
check() {
    checks=$((checks + 1))
    local what=$1
    shift
    if ! "$@"; then
        echo "FAIL: $what" >&2
        [ -s "$work/err" ] && sed 's/^/    stderr: /' "$work/err" >&2
        failures=$((failures + 1))
    fi
}

# The scratch install: the launcher, and a stand-in game that writes down the folder it was
# started in, how many arguments it got and each of them, one a line.
mkdir -p "$work/root/bin" "$work/cwd" "$work/log"
chmod 777 "$work/log"
cp "$launcher" "$work/root/bin/quilmo"
standin=$(realpath -m "$work/root/bin/$game_from_launcher")
mkdir -p "$(dirname "$standin")"
cat >"$standin" <<'STANDIN'
#!/bin/sh
{ pwd; echo "$#"; printf '%s\n' "$@"; } >"$STANDIN_LOG"
# The error box's message as pattern and values, for the game to translate.
printf '%s\n' "${QUILMO_ERROR_CONTEXT-unset}" "${QUILMO_ERROR_PATTERN-unset}" \
    "${QUILMO_ERROR_VALUE1-unset}" "${QUILMO_ERROR_VALUE2-unset}" "${QUILMO_ERROR_VALUE3-unset}" \
    >"$STANDIN_LOG.message"
# In the race below: the two files as the game would read them when it starts.
[ -z "${STANDIN_SNAPSHOT:-}" ] || cat quilmo.dat hs.dat >"$STANDIN_SNAPSHOT"
STANDIN
chmod 755 "$standin"
log="$work/log/standin"

printf 'numbers\r\n\r\n4\r\n4\r\n10\r\n' >"$work/new-settings"
printf '9\r\n-\r\n-\r\n-\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n' >"$work/new-best-times"

# launch HOME XDG_DATA_HOME [arguments...]: runs the launcher from $work/cwd in a bare
# environment ("-" leaves a variable unset); sets rc and leaves stderr in $work/err.
as_user=()
launch() {
    local home=$1 xdg=$2
    shift 2
    local vars=(PATH="$PATH" STANDIN_LOG="$log" ${display:+DISPLAY="$display"})
    [ "$home" = - ] || vars+=(HOME="$home")
    [ "$xdg" = - ] || vars+=(XDG_DATA_HOME="$xdg")
    rm -f "$log" "$log.message"
    rc=0
    (cd "$work/cwd" && env -i "${vars[@]}" "${as_user[@]}" "${launcher_path:-$work/root/bin/quilmo}" "$@") \
        >"$work/out" 2>"$work/err" || rc=$?
}

started_in() { [ "$rc" -eq 0 ] && [ -f "$log" ] && [ "$(sed -n 1p "$log")" = "$1" ] && [ "$(sed -n 2p "$log")" = 0 ]; }
not_started() { [ ! -e "$log" ]; }
refused() { [ "$rc" -eq 1 ] && not_started && [ "$(wc -l <"$work/err")" -eq 1 ] && [ ! -s "$work/out" ]; }
# The game was started on one picture: `-- PATH`, so that no name is taken for an option.
started_on() { [ "$rc" -eq 0 ] && [ -f "$log" ] && [ "$(sed -n 1p "$log")" = "$1" ] && [ "$(sed -n 2p "$log")" = 2 ] &&
    [ "$(sed -n 3p "$log")" = -- ] && [ "$(sed -n 4p "$log")" = "$2" ]; }
# On a desktop a refusal also starts the game binary for nothing but its error box, with the
# stderr line as the text.
refused_in_box() { [ "$rc" -eq 1 ] && [ -f "$log" ] && [ "$(sed -n 2p "$log")" = 2 ] &&
    [ "$(sed -n 3p "$log")" = --error-box ] && [ "$(sed -n 4p "$log")" = "$(cat "$work/err")" ] &&
    [ "$(wc -l <"$work/err")" -eq 1 ]; }
new_player_files() { cmp -s "$1/quilmo.dat" "$work/new-settings" && cmp -s "$1/hs.dat" "$work/new-best-times"; }
mode_of() { stat -c %a "$1"; }

# A new player, in a home whose name needs quoting everywhere.
home="$work/home 1/it's \$HOME *"
mkdir -p "$home"
launch "$home" -
data="$home/.local/share/quilmo"
check "a new player's game starts in ~/.local/share/quilmo" started_in "$data"
check "a game started to play gets no error-box message" [ "$(sed -n 2p "$log.message")" = unset ]
check "a new player gets the numbered 4 x 4 game and empty best times" new_player_files "$data"
check "the data folder is the player's alone" [ "$(mode_of "$data")" = 700 ]

# XDG_DATA_HOME chooses the place when it is absolute and is ignored when it is relative.
home2="$work/home2"
mkdir -p "$home2"
launch "$home2" "$work/xdg data"
check "an absolute XDG_DATA_HOME holds the folder" started_in "$work/xdg data/quilmo"
check "an absolute XDG_DATA_HOME gets the new player's files" new_player_files "$work/xdg data/quilmo"
check "nothing lands in the home folder then" [ -z "$(ls -A "$home2")" ]
launch "$home2" "relative/data"
check "a relative XDG_DATA_HOME is ignored" started_in "$home2/.local/share/quilmo"
check "nothing is made beside a relative XDG_DATA_HOME" [ -z "$(ls -A "$work/cwd")" ]
launch - "$work/xdg only"
check "without HOME an absolute XDG_DATA_HOME still serves" started_in "$work/xdg only/quilmo"

# A player's own files are never touched; only a missing one is written.
own="$work/own/quilmo"
mkdir -p "$own"
printf 'file\r\n/pictures/sea.jpg\r\n5\r\n6\r\n0\r\n' >"$own/quilmo.dat"
printf '16\r\n00:01:23\r\nAnn\r\nquick\r\n' >"$own/hs.dat"
cp "$own/quilmo.dat" "$work/own-settings"
cp "$own/hs.dat" "$work/own-best-times"
launch "$work/nohome" "$work/own"
check "a player's files start the game" started_in "$own"
check "a player's settings are left as they were" cmp -s "$own/quilmo.dat" "$work/own-settings"
check "a player's best times are left as they were" cmp -s "$own/hs.dat" "$work/own-best-times"
rm "$own/quilmo.dat"
launch "$work/nohome" "$work/own"
check "a missing settings file alone is written anew" cmp -s "$own/quilmo.dat" "$work/new-settings"
check "the best times beside it stay" cmp -s "$own/hs.dat" "$work/own-best-times"

# The launcher called through a link still finds the game beside its real self.
mkdir -p "$work/links"
ln -s "$work/root/bin/quilmo" "$work/links/quilmo"
launcher_path="$work/links/quilmo" launch "$work/nohome" "$work/own"
check "a link to the launcher starts the game" started_in "$own"

# Open With: the picture goes to the game with its full path; the settings stay as they are (the
# game writes them when it ends).
pictures="$work/cwd/my pics"
mkdir -p "$pictures"
picture_name="sea's \$view *.JPG"
printf 'not decoded here' >"$pictures/$picture_name"
printf 'numbers\r\n/old.bmp\r\n7\r\n 9\r\n1\n0\r\nextra\r\n' >"$own/quilmo.dat"
cp "$own/quilmo.dat" "$work/before-picture"
launch "$work/nohome" "$work/own" "./my pics/$picture_name"
check "a picture starts the game on its full path" started_on "$own" "$pictures/$picture_name"
check "a picture leaves the settings as they were" cmp -s "$own/quilmo.dat" "$work/before-picture"
launch "$work/fresh" - "$pictures/$picture_name"
check "a new player's picture starts the game" started_on "$work/fresh/.local/share/quilmo" "$pictures/$picture_name"
check "a new player's picture comes with a new player's files" new_player_files "$work/fresh/.local/share/quilmo"
# A picture whose name looks like an option is still a picture after "--".
printf x >"$work/cwd/-dash.bmp"
launch "$work/nohome" "$work/own" -- -dash.bmp
check "a picture named like an option comes after --" started_on "$own" "$work/cwd/-dash.bmp"
# Whether a picture can be decoded is the game's to find out: a PNG goes to it like any file.
printf '\x89PNG\r\n' >"$pictures/shot.png"
launch "$work/nohome" "$work/own" "$pictures/shot.png"
check "a PNG goes to the game, which says what it can read" started_on "$own" "$pictures/shot.png"
check "a PNG leaves the settings as they were" cmp -s "$own/quilmo.dat" "$work/before-picture"

# Names that are not valid UTF-8 (Latin-1 bytes, a lone continuation byte, a sequence cut short)
# reach the game as the very bytes they are, made absolute.
for name in $'\xe9t\xe9.jpg' $'lone\x80.jpg' $'euro\xe2\x82.jpg'; do
    printf x >"$pictures/$name"
    launch "$work/nohome" "$work/own" "./my pics/$name"
    check "a name that is not UTF-8 reaches the game byte for byte: $(printf %q "$name")" \
        started_on "$own" "$pictures/$name"
done

# Options: answered by the command itself, with nothing made and no game started.
while IFS='|' read -r what status stream expected args; do
    arguments=()
    eval "arguments=($args)"
    launch "$work/options home" - "${arguments[@]}"
    check "$what: exit status $status" [ "$rc" -eq "$status" ]
    check "$what: no game" not_started
    check "$what: no data folder" [ ! -e "$work/options home" ]
    if [ "$stream" = out ]; then
        check "$what: says $expected" grep -qxF -- "$expected" "$work/out"
        check "$what: nothing on stderr" [ ! -s "$work/err" ]
    else
        check "$what: says $expected" grep -qF -- "$expected" "$work/err"
        check "$what: nothing on stdout" [ ! -s "$work/out" ]
    fi
done <<CASES
--version|0|out|quilmo $version|--version
--help|0|out|Usage: quilmo [PICTURE]|--help
--help before a picture|0|out|  --version  show the version and exit|--help "\$pictures/\$picture_name"
an unknown option|2|err|quilmo: unknown option '--fullscreen'|--fullscreen
an unknown short option|2|err|quilmo: unknown option '-x'|-x "\$pictures/\$picture_name"
the game's own error-box option|2|err|quilmo: unknown option '--error-box'|--error-box hello
CASES

# What cannot be stored or opened is refused with one line, and nothing changes.
cp "$own/quilmo.dat" "$work/before"
printf x >"$pictures/line"$'\n'"break.jpg"
printf x >"$pictures/carriage"$'\r'"return.jpg"
printf x >"$pictures/end"$'\x1a'"of file.jpg"
mkfifo "$pictures/pipe.jpg"
while IFS='|' read -r what args; do
    arguments=()
    eval "arguments=($args)"
    launch "$work/nohome" "$work/own" "${arguments[@]}"
    check "refused: $what" refused
    check "unchanged after: $what" cmp -s "$own/quilmo.dat" "$work/before"
    display=:99 launch "$work/nohome" "$work/own" "${arguments[@]}"
    check "refused on a desktop in the game's error box too: $what" refused_in_box
done <<'CASES'
a name with a line feed|"$pictures/line"$'\n'"break.jpg"
a name with a carriage return|"$pictures/carriage"$'\r'"return.jpg"
a name with a Ctrl+Z byte|"$pictures/end"$'\x1a'"of file.jpg"
a missing picture|"$pictures/missing.jpg"
a folder|"$pictures"
a folder's path ending in a slash|"$pictures/"
a FIFO|"$pictures/pipe.jpg"
an empty name|""
two pictures|"$pictures/$picture_name" "$pictures/$picture_name"
CASES

# A home where nothing can be made: one line, and the game does not start.
printf x >"$work/a file"
launch "$work/a file" -
check "a home that is a file is refused" refused
check "the refusal names the folder" grep -qF "$work/a file/.local/share/quilmo" "$work/err"
display=:99 launch "$work/a file" -
check "a home that is a file is refused in the game's error box on a desktop" refused_in_box
# The box gets the refusal's pattern and values too, each value whole; no third value is left.
printf '%s\n' Launcher "quilmo cannot make the folder %1 for its settings and best times: %2." \
    "$work/a file/.local/share/quilmo" "Not a directory" unset >"$work/want-message"
check "the error box gets the refusal's pattern and values" cmp -s "$log.message" "$work/want-message"

# Permissions, seen by a user they bind (root passes every permission check).
if [ "$(id -u)" -eq 0 ]; then as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
mkdir -p "$work/locked home" "$work/locked data/quilmo"
cp "$work/new-settings" "$work/locked data/quilmo/quilmo.dat"
cp "$work/new-best-times" "$work/locked data/quilmo/hs.dat"
chmod 555 "$work/locked home" "$work/locked data/quilmo"
launch "$work/locked home" -
check "an unwritable home is refused" refused
launch "$work/nohome" "$work/locked data"
check "a data folder the game could not save in is refused" refused
chmod 644 "$work/locked data/quilmo/quilmo.dat"
mkdir -p "$work/open data"
chmod 777 "$work/open data"
printf x >"$work/secret.jpg"
chmod 600 "$work/secret.jpg"
launch "$work/nohome" "$work/open data" "$work/secret.jpg"
check "an unreadable picture is refused" refused
check "an unreadable picture makes no data folder" [ -z "$(ls -A "$work/open data")" ]
as_user=()

# Two starts at the same moment on a fresh home: each game finds both files whole when it starts,
# never half written by the other start.
cat "$work/new-settings" "$work/new-best-times" >"$work/new-files"
for round in $(seq 1 20); do
    race="$work/race/$round"
    mkdir -p "$race"
    for n in 1 2; do
        (
            status=0
            cd "$work/cwd"
            env -i PATH="$PATH" STANDIN_LOG=/dev/null STANDIN_SNAPSHOT="$work/race-$n.seen" \
                XDG_DATA_HOME="$race" "$work/root/bin/quilmo" \
                >"$work/race-$n.out" 2>&1 || status=$?
            echo "$status" >"$work/race-$n.rc"
        ) &
    done

    wait
    check "race $round: both starts went on" [ "$(cat "$work/race-1.rc" "$work/race-2.rc")" = "$(printf '0\n0')" ]
    check "race $round: whole files" new_player_files "$race/quilmo"
    check "race $round: the first game found whole files" cmp -s "$work/race-1.seen" "$work/new-files"
    check "race $round: the second game found whole files" cmp -s "$work/race-2.seen" "$work/new-files"
    check "race $round: no scratch file left" [ "$(ls -A "$race/quilmo" | wc -l)" -eq 2 ]
done

# Without the game beside it.
rm "$standin"
launch "$work/nohome" "$work/own"
check "a missing game is reported in one line" refused
check "the report names the game" grep -qF "$standin" "$work/err"
display=:99 launch "$work/nohome" "$work/own"
check "without the game there is no error box to show, and the line says so" refused

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
