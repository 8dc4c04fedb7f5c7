#!/usr/bin/env bash
# Builds the game for the browser into build-web/web/ (index.html, dorvel.js, dorvel.wasm, dorvel.data):
# static files any server can host (tools/web/serve.sh serves them here). The libraries come from
# tools/web/deps.sh, built once into $DORVEL_WEB_CACHE (default ~/.cache/dorvel-web).
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs="${DORVEL_WEB_JOBS:-4}"
cache="${DORVEL_WEB_CACHE:-$HOME/.cache/dorvel-web}"
tools/web/install.sh
export NODE_PATH=/usr/share/nodejs # emcc's optimizer needs Debian's acorn, not whatever node finds first
DORVEL_WEB_CACHE="$cache" DORVEL_WEB_JOBS="$jobs" tools/web/deps.sh
prefix="$cache/prefix"
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DDORVEL_TESTS=OFF -DDORVEL_BENCH=OFF \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_CXX_FLAGS="-isystem $(pwd)/tools/web/include" >/dev/null
cmake --build build-web -j "$jobs" --target dorvel
mkdir -p build-web/web
cp tools/web/index.html build-web/web/
cp build-web/src/app/dorvel.js build-web/src/app/dorvel.wasm build-web/src/app/dorvel.data build-web/web/
echo "web build: $(pwd)/build-web/web ($(du -sh build-web/web | cut -f1))"
