#!/bin/sh
# A release build of quillfern optimised with a profile of its own bench: an instrumented build
# runs "bench", then the optimised one is compiled with that profile, both in the given directory
# (default build/pgo). One directory serves both because the profile names each inline function by
# the header path it was compiled from, and the layers' include trees live in the build directory.
# The plain release build needs none of this.
# Usage: tools/build_pgo.sh [build-dir]
set -eu
cd "$(dirname "$0")/.."
out=${1:-build/pgo}
mkdir -p "$out"
profile=$(cd "$out" && pwd)/profile

configure() {
  dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DVARNOK_TESTS=OFF -DVARNOK_GAME=OFF \
    -DVARNOK_PROFILE_DIR="$profile" "$@" >/dev/null
}
# "<nodes>" of one bench run.
bench_nodes() { echo bench | "$1" | awk '/^Nodes searched:/ { print $3 }'; }

configure "$out" -DVARNOK_PROFILE=generate
cmake --build "$out" -j 2 --clean-first --target quillfern >/dev/null
# Only the bench's counts: the tables' generator also writes some while it builds.
rm -rf "$profile"
trained=$(bench_nodes "$out/quillfern")

# Objects do not depend on the profile's files: a new profile needs a clean build.
configure "$out" -DVARNOK_PROFILE=use
cmake --build "$out" -j 2 --clean-first --target quillfern >/dev/null
nodes=$(bench_nodes "$out/quillfern")
if [ "$nodes" != "$trained" ]; then
  echo "$out/quillfern searches $nodes bench nodes, the instrumented build $trained" >&2
  exit 1
fi
echo "$out/quillfern (bench nodes $nodes)"
