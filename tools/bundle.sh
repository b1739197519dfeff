#!/bin/sh
# Builds a stripped release of the game for a handheld target and packs it with res/ into
# build/bundle/varnok-chess-<target>.tar.gz, ready to copy to the device; prints the sizes.
# On the device: unpack, cd varnok-chess, ./varnok-chess (it needs only the C library and SDL 1.2).
# For 32-bit MIPS it also makes build/bundle/varnok-chess-<target>.opk, the package the launchers
# of the OpenDingux family (GCW Zero and its kin) install: a SquashFS image of the same tree with
# the launcher's entry (default.gcw0.desktop, made by CMake with the version) and 32x32 icon.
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
# The icons are the launchers', not the game's.
rm -rf "$stage/res/icons"
archive=build/bundle/varnok-chess-$target.tar.gz
tar -czf "$archive" -C "$(dirname "$stage")" varnok-chess

packages=$archive
if [ "$target" = mipsel-linux-gnu ]; then
  opk_tree=build/bundle/$target/opk
  rm -rf "$opk_tree"
  cp -R "$stage" "$opk_tree"
  cp "$build/default.gcw0.desktop" "$opk_tree/"
  cp res/icons/varnok-chess-32.png "$opk_tree/varnok-chess.png"
  opk=build/bundle/varnok-chess-$target.opk
  # gzip: the compression every OpenDingux kernel reads; owned by root as on any installed image.
  mksquashfs "$opk_tree" "$opk" -noappend -all-root -no-xattrs -comp gzip -quiet >/dev/null
  packages="$packages $opk"
fi

binary=$(stat -c %s "$stage/varnok-chess")
resources=$(du -sb "$stage/res" | cut -f1)
total=$((binary + resources))
for package in $packages; do
  echo "$package: $(stat -c %s "$package") bytes packed"
done
echo "binary $binary + res/ $resources = $total bytes (budget $budget)"
# What the device must provide: the glibc of the newest symbol version the program asks for,
# and the shared libraries it names.
glibc=$("$target-readelf" -V "$stage/varnok-chess" | grep -o 'GLIBC_[0-9.]*' | sort -uV | tail -n 1)
needed=$("$target-readelf" -d "$stage/varnok-chess" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
echo "needs of the device: glibc ${glibc#GLIBC_} or later; $needed"
if [ "$total" -gt "$budget" ]; then
  echo "Over the handheld's budget by $((total - budget)) bytes" >&2
  exit 1
fi
