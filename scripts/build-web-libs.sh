#!/usr/bin/env bash
# Builds the libraries the web build links, libjpeg-turbo and libxmp, from Debian's own source
# packages with Emscripten, into build-web/deps (include/ and lib/). Nothing comes from anywhere
# but Debian's archive. Does nothing when both are there already.
# Usage: scripts/build-web-libs.sh [BUILD_WEB_DIR]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build-web}")
prefix=$out/deps
sources=$out/deps-src
jobs=${JOBS:-$(nproc)}
source "$root/scripts/web-env.sh" "$out"

if [ -f "$prefix/lib/libjpeg.a" ] && [ -f "$prefix/lib/libxmp.a" ]; then exit 0; fi
mkdir -p "$sources" "$prefix/lib" "$prefix/include"

if [ "$(id -u)" -eq 0 ]; then sudo_cmd=(); else sudo_cmd=(sudo); fi

# apt-get source needs deb-src lines; the machine may have only binary ones. They are added for
# Debian's own archive, with the suites the binary packages come from.
ensure_source_lines() {
  if apt-get source --print-uris libxmp >/dev/null 2>&1; then return; fi
  local list=/etc/apt/sources.list.d/debian-src-for-delvers.sources
  local suites
  suites=$(awk '/^URIs: *http:\/\/deb.debian.org\/debian$/ {main=1} main && /^Suites:/ {sub(/^Suites: */, ""); print; exit}' \
             /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
  [ -n "$suites" ] || suites="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  echo "Adding Debian's source packages to apt ($list: $suites)"
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$suites" | "${sudo_cmd[@]}" tee "$list" >/dev/null
  "${sudo_cmd[@]}" apt-get update -qq
}

# Unpacks Debian's source of package $1 into $sources and prints its folder.
unpack_source() {
  local package=$1
  local folder
  folder=$(find "$sources" -maxdepth 1 -type d -name "$package-[0-9]*" | head -n 1)
  if [ -z "$folder" ]; then
    (cd "$sources" && apt-get source -qq "$package" >&2)
    folder=$(find "$sources" -maxdepth 1 -type d -name "$package-[0-9]*" | head -n 1)
  fi
  [ -n "$folder" ] || { echo "build-web-libs: no source of $package" >&2; exit 1; }
  echo "$folder"
}

ensure_source_lines

if [ ! -f "$prefix/lib/libjpeg.a" ]; then
  jpeg=$(unpack_source libjpeg-turbo)
  # No SIMD (its assembly is x86's) and no TurboJPEG API: the game reads JPEG through libjpeg's.
  # CMake's type-size probe misreads WebAssembly objects, so the sizes are given (wasm32).
  emcmake cmake -S "$jpeg" -B "$sources/build-jpeg" -DCMAKE_BUILD_TYPE=Release \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF \
    -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4 >/dev/null
  cmake --build "$sources/build-jpeg" -j "$jobs" --target jpeg-static
  # Only the library and its headers: the project's install step wants its tools built too.
  cp "$jpeg/jpeglib.h" "$jpeg/jmorecfg.h" "$jpeg/jerror.h" "$sources/build-jpeg/jconfig.h" "$prefix/include/"
  cp "$sources/build-jpeg/libjpeg.a" "$prefix/lib/"
fi

if [ ! -f "$prefix/lib/libxmp.a" ]; then
  xmp=$(unpack_source libxmp)
  # The game plays its own MOD files from memory: no depackers, no ProWizard converters. A cross
  # build: configure must not try to run what it compiles.
  (cd "$xmp" && emconfigure ./configure --host=wasm32-unknown-emscripten --enable-static --disable-shared \
     --disable-depackers --disable-prowizard >/dev/null && emmake make -j "$jobs" static >/dev/null)
  cp "$xmp/include/xmp.h" "$prefix/include/"
  cp "$xmp/lib/libxmp.a" "$prefix/lib/"
fi
echo "libjpeg-turbo and libxmp for the web are in $prefix"
