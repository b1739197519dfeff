#!/bin/sh
# Builds a stripped release of the game for a handheld target and packs it with res/ into
# build/bundle/varnok-chess-<target>.tar.gz, ready to copy to the device; prints the sizes.
# On the device: unpack, cd varnok-chess, ./varnok-chess (it needs only the C library and SDL 1.2).
# Usage: tools/bundle.sh [target]   targets: the files of cmake/toolchains/ (default arm-linux-gnueabihf)
set -eu
cd "$(dirname "$0")/.."
target=${1:-arm-linux-gnueabihf}
toolchain=cmake/toolchains/$target.cmake
if [ ! -f "$toolchain" ]; then
  echo "Unknown target '$target'; known: $(ls cmake/toolchains | sed 's/\.cmake$//' | tr '\n' ' ')" >&2
  exit 2
fi
budget=$((3 * 1024 * 1024))  # binary plus resources on the device

tools/install_packages.sh
build=build/bundle-$target
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DVARNOK_TESTS=OFF -DVARNOK_STATIC_RUNTIME=ON -DVARNOK_TABLES_AT_STARTUP=ON -DCMAKE_SKIP_RPATH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target varnok-chess

stage=build/bundle/$target/varnok-chess
rm -rf "$stage"
mkdir -p "$stage"
"$target-strip" -o "$stage/varnok-chess" "$build/varnok-chess"
cp -R res "$stage/res"
archive=build/bundle/varnok-chess-$target.tar.gz
tar -czf "$archive" -C "$(dirname "$stage")" varnok-chess

binary=$(stat -c %s "$stage/varnok-chess")
resources=$(du -sb "$stage/res" | cut -f1)
total=$((binary + resources))
echo "$archive: $(stat -c %s "$archive") bytes packed; binary $binary + res/ $resources = $total bytes (budget $budget)"
if [ "$total" -gt "$budget" ]; then
  echo "Over the handheld's budget by $((total - budget)) bytes" >&2
  exit 1
fi
