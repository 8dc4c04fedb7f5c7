#!/usr/bin/env bash
# Solves levels at every screen size that carries a recorded solution, at most -j solvers at once
# (default 3: the machine is shared), and prints one line per level and size: won or not, frames.
#
#   tools/solve_all.sh [-j N] [--sizes "WxH ..."] LEVEL... [-- SOLVER OPTIONS]
#
# Every solver's output goes to build/solve_logs/level_NN.WxH.log. Options after -- go to each
# solver unchanged (e.g. -- --beam 24 --max-seconds 60).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=3
sizes="1280x720 1024x768 2160x1080 2340x1080 2400x1080 2520x1080"
levels=()
extra=()
while [ $# -gt 0 ]; do
  case "$1" in
    -j) jobs="$2"; shift 2 ;;
    -j*) jobs="${1#-j}"; shift ;;
    --sizes) sizes="$2"; shift 2 ;;
    --) shift; extra=("$@"); break ;;
    -h|--help) sed -n 2,9p "$0"; exit 0 ;;
    *)
      if ! [[ "$1" =~ ^[0-9]+$ ]]; then echo "solve_all: not a level number: $1" >&2; exit 2; fi
      levels+=("$1"); shift ;;
  esac
done
if [ ${#levels[@]} -eq 0 ]; then echo "usage: tools/solve_all.sh [-j N] [--sizes \"WxH ...\"] LEVEL... [-- SOLVER OPTIONS]" >&2; exit 2; fi
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then echo "solve_all: -j takes a whole number >= 1, got $jobs" >&2; exit 2; fi
solver=build/tools/solve/solve
if [ ! -x "$solver" ]; then echo "solve_all: $solver is not built (cmake --build --preset default)" >&2; exit 2; fi

logs=build/solve_logs
mkdir -p "$logs"
pairs=()
for level in "${levels[@]}"; do
  for size in $sizes; do pairs+=("$level $size"); done
done

# At most $jobs solvers at once.
running=0
for pair in "${pairs[@]}"; do
  read -r level size <<<"$pair"
  name=$(printf 'level_%02d.%s' "$((10#$level))" "$size")
  "$solver" "$level" --size "$size" "${extra[@]}" >"$logs/$name.log" 2>&1 &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then wait -n || true; running=$((running - 1)); fi
done
wait || true

failed=0
for pair in "${pairs[@]}"; do
  read -r level size <<<"$pair"
  name=$(printf 'level_%02d.%s' "$((10#$level))" "$size")
  last=$(grep '^solve:' "$logs/$name.log" | tail -n 1 || true)
  if [[ "$last" =~ won\ in\ ([0-9]+)\ frames ]]; then
    fair=$(sed -n 's/.*, \([0-9]* of [0-9]*\) jittered replays win.*/\1 jittered replays win/p' <<<"$last")
    printf '%s  won   %5s frames  %s\n' "$name" "${BASH_REMATCH[1]}" "$fair"
  else
    printf '%s  NOT WON  %s\n' "$name" "${last:-see $logs/$name.log}"
    failed=1
  fi
done
exit $failed
