#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, on Debian 12, the packages needed to build, run and package Quilmo; with --test, also
# those its tests need; with --test-build, what building the tests needs before the rest (the
# compiler cache scripts/test.sh shares between its builds). Only packages that are missing are
# installed, so a second run costs nothing.
#   install-deps.sh [--test | --test-build]
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  libjpeg62-turbo-dev
  # The player's language: Qt Linguist's tools for the game's translations, Qt's own translations.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libbenchmark-dev
  fonts-liberation fonts-liberation2 fonts-dejavu-core
  # The Debian package.
  dpkg-dev file
)
if [ "${1:-}" = "--test" ] || [ "${1:-}" = "--test-build" ]; then
  packages+=(ccache)
fi
if [ "${1:-}" = "--test" ]; then
  packages+=(
    # The real window under a virtual display, its pixels and its pictures.
    xvfb xauth xdotool x11-utils imagemagick
    # Checks of the Debian package.
    lintian desktop-file-utils appstream
    # Reading the real window's accessibility tree.
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0
    # A real screen reader, whose speech the tests read from its debug file.
    orca speech-dispatcher
    # A window manager for minimising and restoring, and a Wayland compositor with Qt's plugin.
    openbox weston qt6-wayland
    # Screenshots of the Japanese and Chinese translations.
    fonts-noto-cjk
    # The fuzz targets.
    clang-14 libclang-rt-14-dev
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ "${#missing[@]}" -gt 0 ] || exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "As root, install what Quilmo needs (there is no sudo here): apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
# sudo starts with a clean environment, so the variable goes through env.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
