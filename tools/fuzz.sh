#!/bin/sh
# Builds the fuzz targets with clang, libFuzzer and the address and undefined-behaviour
# sanitizers, then fuzzes each one for the given seconds (default 600) from its seeds.
# Inputs that fail are written to build/fuzz/artifacts; new interesting inputs collect
# in build/fuzz/found. Usage: tools/fuzz.sh [seconds] [target...]
# Targets: command fen move_text book png saved_game.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-600}
[ $# -gt 0 ] && shift
targets=${*:-"command fen move_text book png saved_game"}

tools/install_packages.sh
build=build/fuzz
cmake -S . -B $build -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVARNOK_CHECKS=ON -DVARNOK_SANITIZE=ON -DVARNOK_FUZZ=ON -DVARNOK_TESTS=OFF >/dev/null
for name in $targets; do
  cmake --build $build -j "$(nproc)" --target fuzz_$name
done

failed=""
for name in $targets; do
  found=$root/$build/found/$name
  mkdir -p "$found" "$root/$build/artifacts"
  inputs="$root/fuzz/corpus/$name"
  [ -d "$root/fuzz/regressions/$name" ] && inputs="$inputs $root/fuzz/regressions/$name"
  dict=""
  [ -f "$root/fuzz/$name.dict" ] && dict="-dict=$root/fuzz/$name.dict"
  log=$root/$build/$name.log
  # Leaks are left to the sanitizer test run: the engine's tables live for the whole process.
  if "$root/$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
       -detect_leaks=0 -print_final_stats=1 -artifact_prefix="$root/$build/artifacts/$name-" \
       $dict "$found" $inputs >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz_$name: $runs runs in $seconds s, no finding"
  else
    echo "fuzz_$name: FAILED, see $log"
    tail -40 "$log"
    failed="$failed $name"
  fi
done
[ -z "$failed" ] || { echo "Fuzzing found faults in:$failed"; exit 1; }
