#!/usr/bin/env bash
# Installs what the browser build and its test need from Debian, only what is missing; fails when
# the packages cannot be had.
set -euo pipefail
exec "$(dirname "$0")/../setup.sh" emscripten node-acorn dpkg-dev fonts-dejavu-core cmake ninja-build \
  nlohmann-json3-dev chromium
