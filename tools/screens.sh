#!/usr/bin/env bash
# Saves a screenshot of every screen of the game into build/screens, in a real window (under Xvfb
# when there is no display). Look at them after changing art, layout or texts.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
mkdir -p "$root/build/screens"
cd "$root/build" # the scenario saves under screens/ of the working folder
run=("$root/build/src/app/dorvel" --show --scenario "$root/tests/scenarios/screens.scn" --data-dir "$data")
if [ -n "${DISPLAY:-}" ]; then "${run[@]}"; else xvfb-run -a -s "-screen 0 1280x720x24" "${run[@]}"; fi
echo "screens saved in $root/build/screens"
