#!/usr/bin/env bash
# Runs the browser test (tests/web) against build-web/web in Debian's headless Chromium, installing
# chromium and puppeteer-core when they are missing. Screenshots land in build-web/test-shots.
set -euo pipefail
cd "$(dirname "$0")/../.."
[ -f build-web/web/dorvel.wasm ] || { echo "no web build in build-web/web: run tools/web/build.sh first" >&2; exit 1; }
if ! command -v chromium >/dev/null && ! command -v chromium-browser >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq chromium
fi
cd tests/web
[ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund --loglevel=error
node --test
