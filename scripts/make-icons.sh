#!/usr/bin/env bash
# Draws the PNG icons from the scalable one; run it after changing packaging/icons/quilmo.svg and
# commit the PNGs with it. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
icons=$(cd "$(dirname "${BASH_SOURCE[0]}")/../packaging/icons" && pwd)
for size in 48 128 256; do
    rsvg-convert --width "$size" --height "$size" --output "$icons/quilmo-$size.png" "$icons/quilmo.svg"
done
