#!/usr/bin/env bash
# make web: the game for a browser page in build-web/: index.html, delvers.js, delvers.wasm and
# the data pack PACK0.DAT, for any static web server (make serve-web).
# 1. libjpeg and libxmp from Debian's sources, built with Emscripten (scripts/build-web-libs.sh);
# 2. the data pack, made by the native pack builder (the same pack as the desktop's);
# 3. the game, built with Emscripten.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-web
jobs=${JOBS:-$(nproc)}
cd "$root"

JOBS=$jobs bash scripts/build-web-libs.sh "$out"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDELVERS_TESTS=OFF >/dev/null
cmake --build build -j "$jobs" --target datapack

source scripts/web-env.sh "$out"
emcmake cmake -S . -B "$out/game" -DCMAKE_BUILD_TYPE=Release -DDELVERS_WEB_DEPS="$out/deps" >/dev/null
cmake --build "$out/game" -j "$jobs" --target delvers

cp "$out/game/delvers.html" "$out/index.html"
cp "$out/game/delvers.js" "$out/game/delvers.wasm" build/PACK0.DAT "$out/"
echo "The web build is in $out (make serve-web serves it)"
