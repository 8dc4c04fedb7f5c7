#!/usr/bin/env bash
# Game code sees only src/platform/ headers: no SDL, no Box2D, no engine or backend headers.
# The build enforces the folders each game target sees (cmake/game_layers.cmake); what it cannot see
# is a quoted include that climbs with ../, which the compiler resolves from the including file's own
# folder. That part is checked here: no ../ include may leave the folder of its target.
# Usage: tools/check_boundaries.sh [tree]   (the tree holding src/; this checkout by default)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
game="src/core src/hazards src/hud src/menu src/monetization src/services src/tutorial src/content"
# Folders that are targets of their own; a file belongs to the longest of them that holds it.
targets="src/platform src/core src/hazards src/hud src/menu src/menu/store src/monetization src/services
src/tutorial src/content/art src/content/levels src/content/prefabs src/content/scenes src/content/sound"
existing() { for d in "$@"; do [ -d "$d" ] && echo "$d"; done; }

bad=$(grep -rnE '#include *[<"](SDL|box2d/|engine/|backends/)' $(existing $game src/platform) 2>/dev/null || true)

target_of() {
  local best=""
  for t in $targets; do
    case "$1" in "$t"/*) [ ${#t} -gt ${#best} ] && best=$t ;; esac
  done
  echo "$best"
}
climbs=""
while IFS=: read -r file line text; do
  [ -n "$file" ] || continue
  inc=$(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/p' <<<"$text")
  [ -n "$inc" ] || continue
  target=$(target_of "$file")
  resolved=$(realpath -m --relative-to=. "$(dirname "$file")/$inc")
  case "$resolved" in "$target"/*) ;; *) climbs+="$file:$line: \"$inc\" leaves $target/ (include it by its path from src/)"$'\n' ;; esac
done < <(grep -rnE '#[[:space:]]*include[[:space:]]*"[^"]*\.\./' $(existing $game src/platform) 2>/dev/null || true)

if [ -n "$bad$climbs" ]; then
  echo "Includes across the boundary (game and platform code see only src/platform/ and their allowed neighbours):"
  [ -z "$bad" ] || echo "$bad"
  [ -z "$climbs" ] || printf '%s' "$climbs"
  exit 1
fi
