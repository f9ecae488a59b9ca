#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's screenshots of the game in other languages, from the build in `build` (its
# language_screenshots tool): for each language, the main window in a timed game, a finished
# game's message, the best-time table and How to Play, side by side in one picture.
#   scripts/screenshots-language.sh [LANGUAGE...]   (default: de ja; writes docs/screenshots/LANGUAGE.png)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[ -d "$root/build/tests" ] || { echo "No build with tests in $root/build: run scripts/test.sh first." >&2; exit 1; }
cmake --build "$root/build" --target language_screenshots
tool="$root/build/tests/app/language_screenshots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ $# -gt 0 ] || set -- de ja
for language in "$@"; do
    "$tool" "$language" "$work"
    convert -background white "$work/$language-main.png" \
        \( "$work/$language-finished.png" "$work/$language-best-times.png" -gravity center -append \) \
        "$work/$language-help.png" -gravity north -splice 0x0 -bordercolor white -border 8 +append \
        "$root/docs/screenshots/$language.png"
    echo "Wrote docs/screenshots/$language.png"
done
