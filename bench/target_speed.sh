#!/bin/sh
# One line of the engine's bench speed: native, then under user-mode QEMU for each handheld
# target, so that a change that slows the 32-bit path shows. Emulated speed is not the device's,
# but its ratio to native moves with the cost of the 32-bit code. Release builds of quillfern go
# to build/speed-<name>; each target's node count must be the native signature.
# Usage: bench/target_speed.sh [target...]   (default: every toolchain in cmake/toolchains/)
set -eu
cd "$(dirname "$0")/.."
targets=${*:-$(ls cmake/toolchains | sed 's/\.cmake$//')}
tools/install_packages.sh

build_quillfern() {
  dir=build/speed-$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DVARNOK_TESTS=OFF -DVARNOK_GAME=OFF "$@" >/dev/null
  cmake --build "$dir" -j 2 --target quillfern >/dev/null
}

# "<nodes> <nodes per second>" of one bench run of the given command.
bench() {
  echo bench | "$@" | awk '/^Nodes searched:/ { n = $3 } /^Nodes\/second:/ { r = $2 } END { print n, r }'
}

millions() { awk -v r="$1" 'BEGIN { printf "%.2f M", r / 1e6 }'; }

build_quillfern native
set -- $(bench build/speed-native/quillfern)
signature=$1 native=$2
line="bench nodes/s: native $(millions "$native")"
status=0
for target in $targets; do
  build_quillfern "$target" -DCMAKE_TOOLCHAIN_FILE="cmake/toolchains/$target.cmake"
  set -- $(bench "build/speed-$target/run-on-target" "build/speed-$target/quillfern")
  line="$line | $target (qemu) $(millions "$2"), $(awk -v a="$2" -v b="$native" 'BEGIN { printf "%.0f", 100 * a / b }')% of native"
  if [ "$1" != "$signature" ]; then
    line="$line, SIGNATURE $1 (native $signature)"
    status=1
  fi
done
echo "$line (signature $signature)"
exit $status
