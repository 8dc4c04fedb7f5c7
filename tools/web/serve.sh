#!/usr/bin/env bash
# Serves the browser build (tools/web/build.sh) on 127.0.0.1 and prints the address. PORT picks the port.
set -euo pipefail
cd "$(dirname "$0")/../.."
dir="build-web/web"
[ -f "$dir/index.html" ] || { echo "no web build in $dir: run tools/web/build.sh first" >&2; exit 1; }
port="${PORT:-8080}"
echo "Dorvel in the browser: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$dir"
