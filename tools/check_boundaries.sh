#!/usr/bin/env bash
# Game code sees only src/platform/ headers: no SDL, no Box2D, no engine or backend headers.
set -euo pipefail
cd "$(dirname "$0")/.."
game="src/core src/hazards src/hud src/menu src/monetization src/services src/tutorial src/content"
bad=$(grep -rnE '#include *[<"](SDL|box2d/|engine/|backends/)' $game 2>/dev/null || true)
plat=$(grep -rnE '#include *[<"](SDL|box2d/|engine/|backends/)' src/platform 2>/dev/null || true)
if [ -n "$bad$plat" ]; then
  echo "Includes across the boundary (game and platform code see only src/platform/):"
  echo "$bad$plat"
  exit 1
fi
