#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings every translation in translations/ up to date with the texts in the sources (new texts
# added as unfinished, texts gone dropped), and with a language code first makes that language's
# file: update-translations.sh [LANGUAGE] (LANGUAGE as Qt names it: de, pt_BR, zh_CN).
# Uses the build folder `build` (configured by scripts/run.sh or scripts/test.sh).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ $# -gt 0 ]; then
    [[ "$1" =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]] || { echo "not a language code: $1" >&2; exit 2; }
    file="$root/translations/quilmo_$1.ts"
    if [ ! -e "$file" ]; then
        printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s">\n</TS>\n' "$1" >"$file"
    fi
fi
cmake -S "$root" -B "$root/build" >/dev/null
cmake --build "$root/build" --target update_translations
