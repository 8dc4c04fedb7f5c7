#!/usr/bin/env bash
# Draws every level of the library small on one PNG, with its index, world-number and title, for
# review: each level is started in a real window under Xvfb and saved after a few frames, then the
# screenshots are tiled by build/tools/tile_sheet/tile_sheet.
#
#   tools/contact_sheet.sh [--size WxH] [--frames N] [--columns N] [--content DIR] OUT.png
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

size=1280x720
frames=20
columns=6
content="$root/content"
out=""
while [ $# -gt 0 ]; do
  case "$1" in
    --size) size="$2"; shift 2 ;;
    --frames) frames="$2"; shift 2 ;;
    --columns) columns="$2"; shift 2 ;;
    --content) content="$(cd "$2" && pwd)"; shift 2 ;;
    -h|--help) sed -n 2,6p "$0"; exit 0 ;;
    -*) echo "contact_sheet: unknown option $1" >&2; exit 2 ;;
    *) out="$1"; shift ;;
  esac
done
if [ -z "$out" ]; then echo "usage: tools/contact_sheet.sh [--size WxH] [--frames N] [--columns N] [--content DIR] OUT.png" >&2; exit 2; fi
if ! [[ "$size" =~ ^[0-9]+x[0-9]+$ ]]; then echo "contact_sheet: --size takes WIDTHxHEIGHT, got $size" >&2; exit 2; fi
game="$root/build/src/app/dorvel"
tiler="$root/build/tools/tile_sheet/tile_sheet"
for tool in "$game" "$tiler"; do
  if [ ! -x "$tool" ]; then echo "contact_sheet: $tool is not built (cmake --build --preset default)" >&2; exit 2; fi
done
case "$out" in /*) ;; *) out="$PWD/$out" ;; esac

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The library's levels: level_00.json, level_01.json, … up to the highest present.
mapfile -t files < <(ls "$content/levels" | grep -E '^level_[0-9]{2}\.json$' | sort)
if [ ${#files[@]} -eq 0 ]; then echo "contact_sheet: no level files in $content/levels" >&2; exit 1; fi

# One X server for every level; each level in its own run of the game with a fresh data folder.
cat >"$work/shoot.sh" <<'SHOOT'
#!/usr/bin/env bash
set -u
game="$1" size="$2" frames="$3" content="$4" work="$5"; shift 5
for file in "$@"; do
  n=$((10#$(sed -E 's/level_([0-9]+)\.json/\1/' <<<"$file")))
  mkdir -p "$work/data_$n"
  "$game" --size "$size" --content "$content" --data-dir "$work/data_$n" --level "$n" --frames "$frames" \
    --screenshot "$work/$(basename "$file" .json).png" >"$work/$n.log" 2>&1 || echo "contact_sheet: level $n did not draw (see its log)" >&2
done
SHOOT
chmod +x "$work/shoot.sh"
w="${size%x*}" h="${size#*x}"
xvfb-run -a -s "-screen 0 ${w}x${h}x24" "$work/shoot.sh" "$game" "$size" "$frames" "$content" "$work" "${files[@]}"

args=()
for file in "${files[@]}"; do
  n=$((10#$(sed -E 's/level_([0-9]+)\.json/\1/' <<<"$file")))
  # Title and numbering straight from the file (a broken one shows what could be read).
  title=$(sed -nE 's/^[[:space:]]*"title"[[:space:]]*:[[:space:]]*"([^"]*)".*/\1/p' "$content/levels/$file" | head -n 1)
  world=$(sed -nE 's/^[[:space:]]*"worldValue"[[:space:]]*:[[:space:]]*([0-9]+).*/\1/p' "$content/levels/$file" | head -n 1)
  area=$(sed -nE 's/^[[:space:]]*"levelAreavalue"[[:space:]]*:[[:space:]]*([0-9]+).*/\1/p' "$content/levels/$file" | head -n 1)
  args+=("$work/${file%.json}.png" "$(printf '%02d  %s-%s  %s' "$n" "${world:-?}" "${area:-?}" "${title:-(no title)}")")
done
"$tiler" "$out" --columns "$columns" --tile-width 300 "${args[@]}"
echo "contact_sheet: ${#files[@]} levels at $size written to $out"
