#!/bin/sh
# Sets everything up and runs every test: an optimised build with validity checks;
# the same tests (the slow ones aside) under the address and undefined-behaviour
# sanitizers; the engine, the game and all their tests cross-built for the handheld's
# 32-bit ARM and run under user-mode QEMU, and the handheld bundle for 32-bit MIPS;
# then a short libFuzzer run of every fuzz target.
set -eu
cd "$(dirname "$0")/.."
tools/setup.sh build/checked -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOK_CHECKS=ON -DVARNOK_WERROR=ON
(cd build/checked && ctest --output-on-failure -j 2)
tools/setup.sh build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOK_CHECKS=ON -DVARNOK_SANITIZE=ON -DVARNOK_WERROR=ON
(cd build/sanitize && ctest --output-on-failure -j 2 -LE slow)
tools/setup.sh build/armhf -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm-linux-gnueabihf.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOK_CHECKS=ON -DVARNOK_WERROR=ON -DVARNOK_TABLES_AT_STARTUP=ON
(cd build/armhf && ctest --output-on-failure -j 2)
tools/bundle.sh mipsel-linux-gnu
tools/fuzz.sh 15
