#!/usr/bin/env bash
# Installs what the browser build and its test need from Debian, only what is missing; fails when
# the packages cannot be had.
set -euo pipefail
missing=()
for p in emscripten node-acorn dpkg-dev fonts-dejavu-core cmake ninja-build nlohmann-json3-dev chromium; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
