#!/bin/sh
# Installs what the project needs (Debian packages, as root) and builds it.
# Usage: tools/setup.sh <build-dir> [extra cmake arguments...]
set -eu
cd "$(dirname "$0")/.."
tools/install_packages.sh

build="$1"; shift
cmake -S . -B "$build" "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
