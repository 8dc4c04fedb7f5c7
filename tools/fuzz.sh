#!/usr/bin/env bash
# Fuzzes the readers of outside files with libFuzzer (clang, address and undefined-behaviour
# sanitizers), in build-fuzz/.
#   tools/fuzz.sh TARGET|all SECONDS
# Targets: level_loader store_decoder scenario_parser solution_parser service_config. Each first runs
# its regression inputs (fuzz/regressions/TARGET), then fuzzes for SECONDS from its seeds and the
# corpus it keeps in build-fuzz/corpus/TARGET, and prints how many inputs it ran. A crash leaves its
# input in build-fuzz/crashes/TARGET: add it to fuzz/regressions/TARGET once fixed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
all=(level_loader store_decoder scenario_parser solution_parser service_config)
[ $# -eq 2 ] || { echo "usage: tools/fuzz.sh TARGET|all SECONDS (targets: ${all[*]})"; exit 2; }
if [ "$1" = all ]; then targets=("${all[@]}"); else targets=("$1"); fi
seconds=$2

seeds() {
  case $1 in
    level_loader) echo content/levels ;;
    store_decoder) echo fuzz/seeds/store_decoder ;;
    scenario_parser) echo tests/scenarios ;;
    solution_parser) echo content/levels ;;
    service_config) echo content/config ;;
    *) echo "unknown fuzz target '$1' (targets: ${all[*]})" >&2; exit 2 ;;
  esac
}
for t in "${targets[@]}"; do seeds "$t" >/dev/null; done

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}" >/dev/null
export ASAN_OPTIONS=detect_leaks=0 # SDL and fontconfig keep caches for the process's life
for t in "${targets[@]}"; do
  bin="build-fuzz/fuzz/fuzz_$t"
  mapfile -t regressions < <(find "fuzz/regressions/$t" -type f | sort)
  if [ ${#regressions[@]} -gt 0 ] && ! "$bin" "${regressions[@]}" >"build-fuzz/$t.regressions.log" 2>&1; then
    tail -n 30 "build-fuzz/$t.regressions.log"
    echo "fuzz $t: a regression input fails (build-fuzz/$t.regressions.log)"
    exit 1
  fi
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/crashes/$t"
  if ! "$bin" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=262144 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/crashes/$t/" "build-fuzz/corpus/$t" "$(seeds "$t")" >"build-fuzz/$t.log" 2>&1; then
    tail -n 40 "build-fuzz/$t.log"
    echo "fuzz $t: found a failing input (build-fuzz/crashes/$t/)"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/$t.log")
  echo "fuzz $t: ${runs:-?} inputs in ${seconds} s, ${#regressions[@]} regression inputs, no failure"
done
