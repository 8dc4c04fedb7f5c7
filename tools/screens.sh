#!/usr/bin/env bash
# Saves a screenshot of every screen of the game into build/screens, in a real window (under Xvfb
# when there is no display). Look at them after changing art, layout or texts.
#
#   tools/screens.sh                              the default window, into build/screens
#   tools/screens.sh 1280x720 1024x768 2400x1080  each size into build/screens/<size>
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
data="$(mktemp -d)"
work="$(mktemp -d)"
trap 'rm -rf "$data" "$work"' EXIT

# shoot SIZE OUT: the walk at SIZE (empty: the default window), its PNGs into OUT.
shoot() {
  local size="$1" out="$2" screen="1280x720"
  local run=("$root/build/src/app/dorvel" --show --scenario "$root/tests/scenarios/screens.scn" --data-dir "$data")
  if [ -n "$size" ]; then
    run+=(--size "$size")
    screen="$size"
  fi
  rm -rf "$data"/* "$work/screens"
  mkdir -p "$work/screens" "$out"
  # The scenario saves under screens/ of the working folder.
  if [ -n "${DISPLAY:-}" ]; then (cd "$work" && "${run[@]}"); else (cd "$work" && xvfb-run -a -s "-screen 0 ${screen}x24" "${run[@]}"); fi
  mv "$work"/screens/*.png "$out"/
  echo "screens saved in $out"
}

if [ $# -eq 0 ]; then
  shoot "" "$root/build/screens"
else
  for size in "$@"; do shoot "$size" "$root/build/screens/$size"; done
fi
