#!/usr/bin/env bash
# Plays every level's recorded solution, then dies and retries in it, over and over, headless, for
# MINUTES; samples the program's resident memory every SOAK_SAMPLE_SEC seconds (default 30) and fails
# when it has grown by more than SOAK_SLACK_KB (default 2048) since the first sample.
#   tools/soak.sh MINUTES            (builds the default preset first)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
minutes=${1:?usage: tools/soak.sh MINUTES}
sample=${SOAK_SAMPLE_SEC:-30}
slack=${SOAK_SLACK_KB:-2048}
cd "$root"
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target dorvel >/dev/null
work="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

# One round: every level won, then reloaded and lost (held left, then right, into whatever kills),
# as deaths and retries reload "Game". Enough rounds that the run outlasts MINUTES.
round="$work/round.scn"
for json in content/levels/level_[0-9][0-9].json; do
  n=$((10#$(basename "$json" .json | cut -d_ -f2)))
  cat >>"$round" <<SCN
prefs set CurrentLevel int $n
prefs set LevelNow int $n
prefs set PlayerDeadCounter int 0
scene Game
replay $root/${json%.json}.solution
frames 5
scene Game
hold left
frames 240
hold right
frames 240
hold none
scene Menu
frames 30
log clear
SCN
done
printf 'prefs clear\nprefs set Tutorial int 1\n' >"$work/soak.scn"
for _ in $(seq 1 2000); do cat "$round" >>"$work/soak.scn"; done

build/src/app/dorvel --headless --data-dir "$work/data" --scenario "$work/soak.scn" >/dev/null 2>"$work/err" &
pid=$!
rss() { awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0; }
end=$((SECONDS + minutes * 60))
first=""
echo "minute  RSS (KiB)"
while [ $SECONDS -lt $end ]; do
  sleep "$sample"
  if ! kill -0 "$pid" 2>/dev/null; then
    tail -n 20 "$work/err"
    echo "soak: the program ended early"
    exit 1
  fi
  now=$(rss)
  [ -n "$first" ] || first=$now
  printf '%6.1f  %s\n' "$(echo "$SECONDS / 60" | bc -l)" "$now"
  last=$now
done
kill "$pid"
growth=$((last - first))
echo "soak: RSS ${first} KiB at the first sample, ${last} KiB at the end (${growth} KiB)"
if [ "$growth" -gt "$slack" ]; then
  echo "soak: resident memory grew by more than ${slack} KiB"
  exit 1
fi
