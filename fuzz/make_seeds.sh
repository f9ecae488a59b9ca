#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the seed inputs of every fuzz target into <corpus>/<target>/ and makes <artifacts>/.
#   make_seeds.sh corpus-folder artifacts-folder
# Seeds are small hand-made files of each kind the game reads; the corpus folders also keep what
# fuzzing adds, so an existing corpus only gets its seeds written again.
set -euo pipefail
corpus=$1
artifacts=$2
mkdir -p "$artifacts"

# seed <target> <name> <printf format and arguments...>
seed() {
    local target=$1 name=$2
    shift 2
    mkdir -p "$corpus/$target"
    # shellcheck disable=SC2059
    printf "$@" >"$corpus/$target/seed-$name"
}

# The line reader: the first byte picks the chunk size, the rest is a file.
seed text_reader settings '\003file\r\n/home/p/a.jpg\r\n4\r\n4\r\n10\r\n'
seed text_reader integers '\000 7\r\n$A\r\nx1F\r\n0X7fffffff\r\n-2147483648\r\n$FFFFFFFF\r\n4 \r\n+\r\n'
seed text_reader breaks '\005a\nb\r\r\nc\rd\r\n\n\r\n\032tail'

# The settings file.
seed settings file-mode 'file\r\n/home/p/sea.view.JPEG\r\n4\r\n4\r\n10\r\n'
seed settings numbers 'numbers\r\n/p/a.bmp\r\n$A\r\n 7\r\n40\r\n'
seed settings lf-only 'numbers\n\n4\n4\n10\n'
seed settings bad-cols 'File\r\n\r\n3\r\nfour\r\n10\r\n'

# The best-time file: the first byte picks the time format (9 and up to 255 in steps of 10
# derive it from the input's first line: pattern, AM, PM and decimal separator, tab-separated).
example24='16\r\n00:01:23\r\nGuest\r\n-\r\n25\r\n23:59:59\r\n-\r\n-\r\n100\r\n00:12:05\r\nGuest\r\n-\r\n'
example12='16\r\n12:01:23 AM\r\nGuest\r\n-\r\n25\r\n11:59:59 PM\r\n-\r\n-\r\n100\r\n12:12:05 AM\r\nGuest\r\n-\r\n'
seed best_times 24-hour "\\000$example24"
seed best_times 12-hour "\\002$example12"
seed best_times dashes '\001 9\r\n-\r\n-\r\n-\r\n-4\r\n1.02.03,500\r\n\r\n\r\n$10\r\n-\r\nA\r\nB\r\nmore\r\n'
seed best_times derived "\\011h:mm:ss AP\\tvorm.\\tnachm.\\t,\\n16\\r\\n1:01:23 vorm.\\r\\nGuest\\r\\n-\\r\\n25\\r\\n11:59:59 nachm.\\r\\n-\\r\\n-\\r\\n100\\r\\n12:12:05 vorm.\\r\\nGuest\\r\\n-\\r\\n"

# The planner: two bytes each for the rows and the columns, then the draws of the shuffle.
seed planner 2x2 '\000\000\000\000\000\001'
seed planner 4x4 '\000\002\000\002\001\002\003\004\005\006\007\010\011\012\013\014\015\016\017'
draws=""
for i in $(seq 0 1799); do
    draws+=$(printf '\\%03o' $(((i * 7919 + 13) % 256)))
done
seed planner 30x30 "\\000\\034\\000\\034$draws"
seed planner 7x30 "\\000\\005\\000\\034${draws:0:2000}"

# The picture loader: byte 0 picks the reader (even: JPEG, odd: BMP), bytes 1 and 2 the grid, byte
# 3 the window; then the file, a small picture drawn by ImageMagick.
# picture <name> <header as printf escapes> <convert arguments...>
picture() {
    local name=$1 header=$2
    shift 2
    mkdir -p "$corpus/picture"
    # shellcheck disable=SC2059
    { printf "$header"; convert "$@"; } >"$corpus/picture/seed-$name"
}
picture jpeg '\000\002\002\042' -size 40x30 gradient:teal-white -quality 80 jpeg:-
picture jpeg-portrait '\000\003\002\042' -seed 3 -size 20x50 plasma: -quality 90 jpeg:-
picture jpeg-grey '\000\002\003\042' -size 33x17 gradient:black-white -colorspace Gray jpeg:-
picture jpeg-cmyk '\000\002\002\042' -size 24x24 gradient:red-blue -colorspace CMYK jpeg:-
picture jpeg-progressive '\000\004\004\063' -seed 5 -size 48x32 plasma: -interlace JPEG jpeg:-
picture jpeg-444 '\000\002\002\042' -size 16x16 gradient:yellow-navy -sampling-factor 1x1 jpeg:-
picture bmp '\001\002\003\042' -size 30x20 gradient:teal-white bmp3:-
picture bmp-tall '\001\005\002\042' -seed 7 -size 9x31 plasma: bmp:-
