#!/usr/bin/env bash
# Prints how many cores the game keeps busy in a window: on the menu at rest, in a level being
# played (the character bounces by itself, nothing held) and with the pause popup over that level,
# beside one_picture, a program that only shows one full-window picture 60 times a second. A core
# is the process's CPU time (user + system) over the wall time of each measurement. Runs under
# Xvfb when there is no display.
#
#   tools/cpu_probe.sh [--size WxH] [--seconds S] [--repeat N] [--level N]
#
# DORVEL=path/to/dorvel measures another build of the game (another branch's, for a before and after).
# Other programs on the machine do not count: only the measured process's time does, but a busy
# machine makes figures noisy; repeat and look at the spread.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
size=1280x720
seconds=5
repeat=3
level=12
while [ $# -gt 0 ]; do
  case "$1" in
    --size) size="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --repeat) repeat="$2"; shift 2 ;;
    --level) level="$2"; shift 2 ;;
    *) echo "usage: tools/cpu_probe.sh [--size WxH] [--seconds S] [--repeat N] [--level N]" >&2; exit 2 ;;
  esac
done
dorvel="${DORVEL:-$root/build/src/app/dorvel}"
picture="${ONE_PICTURE:-$root/build/tools/one_picture/one_picture}"
for program in "$dorvel" "$picture"; do
  [ -x "$program" ] || { echo "cpu_probe: $program is missing; build first (cmake --build --preset default)" >&2; exit 1; }
done
command -v xdotool >/dev/null || { echo "cpu_probe: needs xdotool (apt-get install xdotool)" >&2; exit 1; }

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 ${size}x24" "$0" --size "$size" --seconds "$seconds" --repeat "$repeat" --level "$level"
fi

data="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  # A killed game may still be writing its data folder; wait so that it can be removed whole.
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$data"
}
trap cleanup EXIT

# A returning player who took today's reward: no tutorial, no popup on the menu.
cat >"$data/setup.scn" <<SCN
prefs clear
prefs set Tutorial int 1
prefs set TutorialS int 1
prefs set IsDailyRewardClaimable int 0
prefs set DailyRewardDate string $(date +%F)
prefs set DailyRewardDay int $(date +%-d)
prefs set LevelCount int 20
frames 1
SCN
"$dorvel" --headless --scenario "$data/setup.scn" --data-dir "$data" >/dev/null 2>&1

ticks=$(getconf CLK_TCK)
# cpu_seconds PID: user + system time the process has used so far.
cpu_seconds() { awk -v t="$ticks" '{ print ($14 + $15) / t }' "/proc/$1/stat"; }
now() { date +%s.%N; }

# measure PID: cores used over the next $seconds seconds.
measure() {
  local c0 c1 t0 t1
  c0=$(cpu_seconds "$1"); t0=$(now)
  sleep "$seconds"
  c1=$(cpu_seconds "$1"); t1=$(now)
  awk -v a="$c0" -v b="$c1" -v s="$t0" -v e="$t1" 'BEGIN { printf "%.3f", (b - a) / (e - s) }'
}

# window_of PID: the id of the process's window, once it is mapped.
window_of() {
  local id=""
  for _ in $(seq 50); do
    id=$(xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -n 1) && [ -n "$id" ] && break
    sleep 0.2
  done
  echo "$id"
}

start() {
  "$@" >"$data/log" 2>&1 &
  pids+=($!)
  echo $!
}

stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

declare -A rows
for ((run = 1; run <= repeat; ++run)); do
  pid=$(start "$picture" --size "$size")
  sleep 1
  rows[one_picture]+="$(measure "$pid") "
  stop "$pid"

  # The start-up screens take about four seconds before the menu comes to rest.
  pid=$(start "$dorvel" --data-dir "$data" --size "$size")
  sleep 7
  rows[menu_at_rest]+="$(measure "$pid") "
  stop "$pid"

  pid=$(start "$dorvel" --data-dir "$data" --size "$size" --level "$level")
  sleep 3
  rows[level_played]+="$(measure "$pid") "
  window=$(window_of "$pid")
  # Escape is the back key: in a level it opens the pause popup.
  xdotool mousemove --window "$window" 10 10 windowfocus --sync "$window" key Escape 2>/dev/null || true
  sleep 1
  rows[pause_popup]+="$(measure "$pid") "
  stop "$pid"
done

echo "cores used by $dorvel at $size, $seconds s a measurement, level $level"
printf '%-14s %8s %8s %8s   %s\n' state min median max runs
for state in one_picture menu_at_rest level_played pause_popup; do
  # shellcheck disable=SC2086
  echo ${rows[$state]} | tr ' ' '\n' | sort -g | awk -v name="$state" '
    { v[NR] = $1; all = all " " $1 }
    END { printf "%-14s %8.3f %8.3f %8.3f  %s\n", name, v[1], v[int((NR + 1) / 2)], v[NR], all }'
done
