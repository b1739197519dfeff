#!/bin/sh
# Sets everything up and starts the engine program (the game takes over here once it builds).
set -eu
cd "$(dirname "$0")/.."
tools/setup.sh build/release -DCMAKE_BUILD_TYPE=Release -DVARNOK_TESTS=OFF
exec build/release/quillfern
