#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a built tree, checks its contents, version, licence, desktop
# entry and AppStream data, lets lintian judge it, then starts the game from an unpacked copy with a
# new player's home and again with a picture, as a file manager's Open With does. Run under
# with-xvfb.sh.
#   package_test.sh path/to/build project-version
set -euo pipefail
build=$(realpath "$1")
project_version=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/windows.sh
source "$here/../e2e/windows.sh"

work=$(mktemp -d)
pid=""
# CPack's install step writes its list of installed files into the build tree; put back what
# was there before.
manifest="$build/install_manifest.txt"
[ -e "$manifest" ] && cp -p "$manifest" "$work/manifest"
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    if [ -e "$work/manifest" ]; then cp -p "$work/manifest" "$manifest"; else rm -f "$manifest"; fi
    rm -rf "$work"
}
trap cleanup EXIT
# Every tool below keeps its caches and scratch files in here.
mkdir -p "$work/home" "$work/tmp"
export HOME="$work/home" TMPDIR="$work/tmp" XDG_CACHE_HOME="$work/home/.cache"
export XDG_CONFIG_HOME="$work/home/.config"
unset XDG_DATA_HOME

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack did not build the package"; }
debs=("$work"/out/quilmo_*.deb)
{ [ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ]; } || fail "cpack made no single quilmo_*.deb"
deb=${debs[0]}

# The dependencies come from the libraries the binaries really link.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(echo "$depends" | sed 's/([^)]*)//g; s/ //g' | tr ',|' '\n')
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo; do
    grep -qx "$library" <<<"$names" || fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
# Wayland sessions get Qt's own platform plugin rather than XWayland.
recommends=$(dpkg-deb -f "$deb" Recommends | sed 's/([^)]*)//g; s/ //g' | tr ',|' '\n')
grep -qx qt6-wayland <<<"$recommends" || fail "Recommends lacks qt6-wayland: $(dpkg-deb -f "$deb" Recommends)"
# Qt's own translations and the CJK faces, for the player's language.
for wanted in qt6-translations-l10n fonts-noto-cjk; do
    grep -qx "$wanted" <<<"$recommends" || fail "Recommends lacks $wanted: $(dpkg-deb -f "$deb" Recommends)"
done
echo "package: $(basename "$deb"), installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "depends: $depends"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for file in usr/games/quilmo usr/libexec/quilmo/quilmo; do
    [ -x "$root/$file" ] || fail "$file is missing or not executable"
    file -b "$root/$file" | grep -q ', stripped' || fail "$file is not stripped"
    # Debian's hardening: relocations read-only and bound at start, position-independent.
    # (Whole outputs are kept: grep -q ending a pipe early would fail it under pipefail.)
    dynamic=$(readelf -d "$root/$file")
    grep -q 'FLAGS_1.*NOW.*PIE' <<<"$dynamic" || fail "$file is not a PIE bound now"
    grep -q GNU_RELRO <<<"$(readelf -l "$root/$file")" || fail "$file has no read-only relocations"
    symbols=$(nm -D "$root/$file")
    grep -q " U __stack_chk_fail@" <<<"$symbols" || fail "$file has no stack protector: built without Debian's flags?"
    # Fortified calls: which of them a binary makes depends on its code, so any one will do.
    grep -Eq " U __[a-z0-9_]+_chk@" <<<"$(grep -v __stack_chk_fail <<<"$symbols")" ||
        fail "$file makes no fortified call: built without Debian's flags?"
done
appdata=("$root"/usr/share/metainfo/*.metainfo.xml)
for file in usr/share/applications/quilmo.desktop "${appdata[0]#"$root/"}" \
    usr/share/icons/hicolor/scalable/apps/quilmo.svg \
    usr/share/man/man6/quilmo.6.gz usr/share/doc/quilmo/copyright usr/share/doc/quilmo/changelog.gz; do
    [ -f "$root/$file" ] || fail "$file is missing from the package"
done
for size in 16 24 32 48 128 256; do
    [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/quilmo.png" ] || fail "no ${size}x${size} icon"
    [ "$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/quilmo.png")" = "${size}x${size}" ] ||
        fail "the ${size}x${size} icon has another size"
done

desktop-file-validate "$root/usr/share/applications/quilmo.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "${appdata[0]}" || fail "the AppStream data are not valid"
# One version everywhere: the package, its changelog, the manual page and the AppStream release.
version=$(dpkg-deb -f "$deb" Version)
[ "$version" = "$project_version" ] || fail "the package is version $version, the project $project_version"
zcat "$root/usr/share/doc/quilmo/changelog.gz" | head -1 | grep -q "^quilmo ($version) " ||
    fail "the changelog does not start with version $version"
zcat "$root/usr/share/man/man6/quilmo.6.gz" | grep -q "^\.TH QUILMO 6 .*\"Quilmo $version\"" ||
    fail "the manual page does not name version $version"
grep -q "<release version=\"$version\"" "${appdata[0]}" || fail "the AppStream data lack release $version"

# A free licence, said where packagers and software centres look for it.
grep -qx 'License: GPL-3+' "$root/usr/share/doc/quilmo/copyright" || fail "the copyright file names no GPL-3+"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "${appdata[0]}" ||
    fail "the AppStream data give no project_license GPL-3.0-or-later"
grep -q '<metadata_license>FSFAP</metadata_license>' "${appdata[0]}" ||
    fail "the AppStream data give no metadata_license FSFAP"

# Not a single tag, down to pedantic, informational and experimental ones.
echo "== lintian"
lintian --pedantic -I -E "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log" >&2; fail "lintian failed"; }
# Its only other output is a note when it runs as root.
if grep -v 'running with root privileges' "$work/lintian.log" | grep -q .; then
    cat "$work/lintian.log" >&2
    fail "lintian found tags"
fi

# A new player's home: the window comes up with no error box, and the data folder holds the new
# player's two files.
start() {
    "$root/usr/games/quilmo" "$@" >"$work/game.log" 2>&1 &
    pid=$!
    # An error box at start-up comes before the main window and holds it back.
    local deadline=$((SECONDS + 10))
    until window_named QUILMO >/dev/null; do
        window_named quilmo >/dev/null && fail "an error box came up at start ($*)"
        [ "$SECONDS" -lt "$deadline" ] || { cat "$work/game.log" >&2; fail "the main window did not appear ($*)"; }
        sleep 0.05
    done
    window_named quilmo >/dev/null && fail "an error box is open ($*)"
    kill "$pid"
    wait_gone "$pid" || fail "the game did not end"
    pid=""
}
start
data="$HOME/.local/share/quilmo"
cmp -s "$data/quilmo.dat" <(printf 'numbers\r\n\r\n4\r\n4\r\n10\r\n') || fail "no new player's settings in $data"
cmp -s "$data/hs.dat" <(printf '9\r\n-\r\n-\r\n-\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n') ||
    fail "no new player's best times in $data"

# Open With: the game comes up on the picture, with no error box. The settings change only when
# the game ends through Exit or its close box, which this start does not.
convert -size 160x120 gradient:navy-gold "$work/picture one.jpg"
start "$work/picture one.jpg"
cmp -s "$data/quilmo.dat" <(printf 'numbers\r\n\r\n4\r\n4\r\n10\r\n') ||
    fail "the command wrote the picture into the settings"

echo "PASS: package built, valid and accepted by lintian; the unpacked game starts for a new player and on a picture"
