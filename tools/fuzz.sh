#!/bin/sh
# Builds the fuzz targets with clang, libFuzzer and the address and undefined-behaviour
# sanitizers, then fuzzes each one for the given seconds (default 600) from its seeds,
# as many at once as there are cores. Inputs that fail are written to
# build/fuzz/artifacts; new interesting inputs collect in build/fuzz/found.
# Usage: tools/fuzz.sh [seconds] [target...]
# Targets: command fen move_text book png saved_game pgn.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-600}
[ $# -gt 0 ] && shift
targets=${*:-"command fen move_text book png saved_game pgn"}

tools/install_packages.sh
build=$root/build/fuzz
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVARNOK_CHECKS=ON -DVARNOK_SANITIZE=ON -DVARNOK_FUZZ=ON -DVARNOK_TESTS=OFF >/dev/null
for name in $targets; do
  cmake --build "$build" -j "$(nproc)" --target "fuzz_$name"
done
mkdir -p "$build/artifacts"

# Leaks are left to the sanitizer test run: the engine's tables live for the whole process.
fuzz() {
  name=$1
  inputs="$root/fuzz/corpus/$name"
  [ -d "$root/fuzz/regressions/$name" ] && inputs="$inputs $root/fuzz/regressions/$name"
  dict=""
  [ -f "$root/fuzz/$name.dict" ] && dict="-dict=$root/fuzz/$name.dict"
  mkdir -p "$build/found/$name"
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
    -detect_leaks=0 -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
    $dict "$build/found/$name" $inputs >"$build/$name.log" 2>&1
}

report() {
  name=$1
  if [ "$(cat "$build/$name.status")" = 0 ]; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$name.log")
    echo "fuzz_$name: $runs runs in $seconds s, no finding"
  else
    echo "fuzz_$name: FAILED, see $build/$name.log"
    tail -40 "$build/$name.log"
    failed="$failed $name"
  fi
}

failed=""
batch=""
for name in $targets; do
  (fuzz "$name" && echo 0 || echo 1) >"$build/$name.status" &
  batch="$batch $name"
  if [ "$(echo $batch | wc -w)" -ge "$(nproc)" ]; then
    wait
    for done in $batch; do report "$done"; done
    batch=""
  fi
done
wait
for done in $batch; do report "$done"; done
[ -z "$failed" ] || { echo "Fuzzing found faults in:$failed"; exit 1; }
