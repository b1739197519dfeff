#!/bin/sh
# Sets everything up and runs every test: an optimised build with validity checks;
# the same tests (the slow ones aside) under the address and undefined-behaviour
# sanitizers; the engine's tests (the slow ones aside) under the thread sanitizer;
# the engine, the game and all their tests cross-built for the handheld's 32-bit ARM
# and run under user-mode QEMU, and the handheld bundle and OPK package for 32-bit MIPS, the
# package's game played under QEMU; then a short libFuzzer run of every fuzz target.
set -eu
cd "$(dirname "$0")/.."
tools/setup.sh build/checked -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOK_CHECKS=ON -DVARNOK_WERROR=ON
(cd build/checked && ctest --output-on-failure -j 2)
tools/setup.sh build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOK_CHECKS=ON -DVARNOK_SANITIZE=ON -DVARNOK_WERROR=ON
(cd build/sanitize && ctest --output-on-failure -j 2 -LE slow)
# Reports go to files, so that one from the engine program a protocol test runs fails the phase too.
tools/setup.sh build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOK_CHECKS=ON -DVARNOK_SANITIZE_THREAD=ON -DVARNOK_WERROR=ON
races=$PWD/build/tsan/races
rm -rf "$races"
mkdir "$races"
status=0
(cd build/tsan && TSAN_OPTIONS="halt_on_error=1 log_path=$races/report" \
  ctest --output-on-failure -j 2 -L '^(core|eval|search|protocol)$') || status=$?
if [ -n "$(ls "$races")" ]; then
  cat "$races"/*
  status=1
fi
if [ "$status" -ne 0 ]; then
  exit "$status"
fi
tools/setup.sh build/armhf -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm-linux-gnueabihf.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOK_CHECKS=ON -DVARNOK_WERROR=ON -DVARNOK_TABLES_AT_STARTUP=ON
# The whole puzzle file is checked once, natively: under emulation it would take minutes.
(cd build/armhf && ctest --output-on-failure -j 2 -LE "^puzzles_slow$")
tools/bundle.sh mipsel-linux-gnu
# The MIPS package as the device's launcher meets it: unpacked, its entry checked, its game played under QEMU.
/usr/bin/python3 tests/e2e/opk_test.py build/bundle-mipsel-linux-gnu/run-on-target \
  build/bundle/varnok-chess-mipsel-linux-gnu.opk
tools/fuzz.sh 15
