#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project says its licence in an SPDX line near its top, where a reader
# and a licence scanner look first. Files kept in git count (every file when there is no git);
# left out are binary files, test data (data/ folders, compared byte for byte), the fuzz
# targets' kept inputs (fuzz/corpus, replayed byte for byte) and the two
# Debian files whose formats allow no comment: the copyright file, which is the licence statement
# itself, and the changelog.
#   licence_headers_test.sh path/to/source-root
set -euo pipefail
root=$(realpath "$1")
cd "$root"
folders=(src tests bench fuzz tools packaging scripts)
line='SPDX-License-Identifier: GPL-3.0-or-later'
# The first lines leave room for a #! line, an XML declaration or a manual page's first request.
top=5

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -d '' files < <(git ls-files -z -- "${folders[@]}")
else
    mapfile -d '' files < <(find "${folders[@]}" -type f -print0 2>/dev/null | sort -z)
fi

checked=0
missing=()
for file in "${files[@]}"; do
    [ -f "$file" ] || continue
    case $file in
    */data/* | fuzz/corpus/* | packaging/copyright | packaging/changelog.in) continue ;;
    esac
    # Binary files (images) cannot carry the line.
    [ -s "$file" ] && ! grep -qI . "$file" && continue
    checked=$((checked + 1))
    head -n "$top" "$file" | grep -qF "$line" || missing+=("$file")
done

[ "$checked" -gt 0 ] || { echo "FAIL: no source files found under ${folders[*]} in $root" >&2; exit 1; }
if [ "${#missing[@]}" -gt 0 ]; then
    printf '%s\n' "${missing[@]}" >&2
    echo "FAIL: ${#missing[@]} of $checked source files lack '$line' in their first $top lines" >&2
    exit 1
fi
echo "PASS: all $checked source files carry '$line'"
