#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the PNG icons from the scalable ones; run it after changing packaging/icons/quilmo.svg or
# quilmo-16.svg and commit the PNGs with them. Each size comes from the drawing whose grid it is a
# whole multiple of, so every edge falls on a pixel: 16 and 32 from quilmo-16.svg, 24 and 48 from
# quilmo.svg, and the large sizes from quilmo.svg too. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
icons=$(cd "$(dirname "${BASH_SOURCE[0]}")/../packaging/icons" && pwd)
for size in 16 24 32 48 128 256; do
    case $size in
    16 | 32) drawing=quilmo-16.svg ;;
    *) drawing=quilmo.svg ;;
    esac
    rsvg-convert --width "$size" --height "$size" --output "$icons/quilmo-$size.png" "$icons/$drawing"
done
