#!/usr/bin/env bash
# The quilmo command in a scratch install, with a stand-in where the game belongs: where it keeps
# the player's files and what it writes there, that a player's own files are left alone, how it
# stores a picture it is given, and what it refuses (each refusal one line, changing nothing).
#   launcher_test.sh path/to/built/launcher game-path-seen-from-the-launcher's-folder
set -euo pipefail
launcher=$(realpath "$1")
game_from_launcher=$2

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
# started in and how many arguments it got.
mkdir -p "$work/root/bin" "$work/cwd" "$work/log"
chmod 777 "$work/log"
cp "$launcher" "$work/root/bin/quilmo"
standin=$(realpath -m "$work/root/bin/$game_from_launcher")
mkdir -p "$(dirname "$standin")"
cat >"$standin" <<'STANDIN'
#!/bin/sh
{ pwd; echo "$#"; } >"$STANDIN_LOG"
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
    local vars=(PATH="$PATH" STANDIN_LOG="$log")
    [ "$home" = - ] || vars+=(HOME="$home")
    [ "$xdg" = - ] || vars+=(XDG_DATA_HOME="$xdg")
    rm -f "$log"
    rc=0
    (cd "$work/cwd" && env -i "${vars[@]}" "${as_user[@]}" "${launcher_path:-$work/root/bin/quilmo}" "$@") \
        >"$work/out" 2>"$work/err" || rc=$?
}

started_in() { [ "$rc" -eq 0 ] && [ -f "$log" ] && [ "$(sed -n 1p "$log")" = "$1" ] && [ "$(sed -n 2p "$log")" = 0 ]; }
not_started() { [ ! -e "$log" ]; }
refused() { [ "$rc" -eq 1 ] && not_started && [ "$(wc -l <"$work/err")" -eq 1 ] && [ ! -s "$work/out" ]; }
new_player_files() { cmp -s "$1/quilmo.dat" "$work/new-settings" && cmp -s "$1/hs.dat" "$work/new-best-times"; }
mode_of() { stat -c %a "$1"; }

# A new player, in a home whose name needs quoting everywhere.
home="$work/home 1/it's \$HOME *"
mkdir -p "$home"
launch "$home" -
data="$home/.local/share/quilmo"
check "a new player's game starts in ~/.local/share/quilmo" started_in "$data"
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

# Open With: the picture becomes the source; the grid and speed lines stay as the game reads them.
pictures="$work/cwd/my pics"
mkdir -p "$pictures"
picture_name="sea's \$view *.JPG"
printf 'not decoded here' >"$pictures/$picture_name"
printf 'numbers\r\n/old.bmp\r\n7\r\n 9\r\n1\n0\r\nextra\r\n' >"$own/quilmo.dat"
launch "$work/nohome" "$work/own" "./my pics/$picture_name"
check "a picture starts the game" started_in "$own"
check "a picture is stored with its full path, lines 3 to 5 kept" \
    cmp -s "$own/quilmo.dat" <(printf 'file\r\n%s\r\n7\r\n 9\r\n1\n0\r\n' "$pictures/$picture_name")
launch "$work/fresh" - "$pictures/$picture_name"
check "a new player's picture starts the game" started_in "$work/fresh/.local/share/quilmo"
check "a new player's picture comes with the new grid and speed" \
    cmp -s "$work/fresh/.local/share/quilmo/quilmo.dat" \
    <(printf 'file\r\n%s\r\n4\r\n4\r\n10\r\n' "$pictures/$picture_name")
check "a new player's picture comes with empty best times" \
    cmp -s "$work/fresh/.local/share/quilmo/hs.dat" "$work/new-best-times"

# What cannot be stored or opened is refused with one line, and nothing changes.
cp "$own/quilmo.dat" "$work/before"
printf x >"$pictures/line"$'\n'"break.jpg"
printf x >"$pictures/carriage"$'\r'"return.jpg"
printf x >"$pictures/end"$'\x1a'"of file.jpg"
while IFS='|' read -r what args; do
    arguments=()
    eval "arguments=($args)"
    launch "$work/nohome" "$work/own" "${arguments[@]}"
    check "refused: $what" refused
    check "unchanged after: $what" cmp -s "$own/quilmo.dat" "$work/before"
done <<'CASES'
a name with a line feed|"$pictures/line"$'\n'"break.jpg"
a name with a carriage return|"$pictures/carriage"$'\r'"return.jpg"
a name with a Ctrl+Z byte|"$pictures/end"$'\x1a'"of file.jpg"
a missing picture|"$pictures/missing.jpg"
a folder|"$pictures"
an empty name|""
two pictures|"$pictures/$picture_name" "$pictures/$picture_name"
CASES

# A home where nothing can be made: one line, and the game does not start.
printf x >"$work/a file"
launch "$work/a file" -
check "a home that is a file is refused" refused
check "the refusal names the folder" grep -qF "$work/a file/.local/share/quilmo" "$work/err"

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

# Without the game beside it.
rm "$standin"
launch "$work/nohome" "$work/own"
check "a missing game is reported in one line" refused
check "the report names the game" grep -qF "$standin" "$work/err"

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
