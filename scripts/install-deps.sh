#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Usage: scripts/install-deps.sh [game|test|deb|web|web-test]
#   game      what building and playing the game takes (the default)
#   test      that and the developer's tools: the test and benchmark libraries, clang for the fuzz
#             targets, and the checkers of the install test
#   deb       the game's and what builds, checks and tries the Debian package
#   web       the game's (its pack is made natively) and Emscripten, with Debian's source
#             packages of the libraries the web build compiles itself (scripts/build-web-libs.sh)
#   web-test  the web build's and the browser its test drives
set -euo pipefail

what=${1:-game}
game_packages=(
  build-essential cmake pkg-config
  libsdl2-dev          # window, input, audio device
  libjpeg62-turbo-dev  # JPEG pictures of the data pack
  libpng-dev           # screenshots
  libgif-dev           # pack builder and decoder tests
  libxmp-dev           # tracker music
  libfreetype-dev      # pack builder: lettering of the glyph sheets and captions
  fonts-dejavu-core fonts-dejavu-extra xfonts-base  # the fonts it renders
)
test_packages=(
  googletest libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev  # libFuzzer and the sanitizers for the fuzz targets
  desktop-file-utils appstream groff-base  # the install tests check the menu entry, the metadata, the manual page
)
# What builds, checks and tries the Debian package (make deb, make deb-test).
deb_packages=(
  debhelper dpkg-dev libjpeg-dev lintian man-db desktop-file-utils appstream
)
# The web build: Debian's Emscripten; dpkg-dev unpacks the libraries' source packages.
web_packages=(
  emscripten dpkg-dev
)
web_test_packages=(
  chromium
)
case "$what" in
  game) packages=("${game_packages[@]}") ;;
  test) packages=("${game_packages[@]}" "${test_packages[@]}") ;;
  deb) packages=("${game_packages[@]}" "${deb_packages[@]}") ;;
  web) packages=("${game_packages[@]}" "${web_packages[@]}") ;;
  web-test) packages=("${game_packages[@]}" "${web_packages[@]}" "${web_test_packages[@]}") ;;
  *) echo "usage: $0 [game|test|deb|web|web-test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo_cmd=()
else
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq || true
"${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
