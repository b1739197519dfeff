#!/bin/sh
# Sets everything up and runs every test: an optimised build with validity checks;
# the same tests (the slow ones aside) under the address and undefined-behaviour
# sanitizers; the engine's tests as a 32-bit program, as on the handheld (under
# user-mode QEMU where the kernel cannot run it); then a short libFuzzer run of
# every fuzz target.
set -eu
cd "$(dirname "$0")/.."
tools/setup.sh build/checked -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOK_CHECKS=ON
(cd build/checked && ctest --output-on-failure -j 2)
tools/setup.sh build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOK_CHECKS=ON -DVARNOK_SANITIZE=ON
(cd build/sanitize && ctest --output-on-failure -j 2 -LE slow)
tools/setup.sh build/m32 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOK_CHECKS=ON -DVARNOK_GAME=OFF -DVARNOK_M32=ON
(cd build/m32 && ctest --output-on-failure -j 2)
tools/fuzz.sh 15
