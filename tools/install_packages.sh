#!/bin/sh
# Installs the Debian packages the project builds, tests and fuzzes with (as root, or through sudo).
set -eu

packages="g++ cmake make libgtest-dev libsdl1.2-dev libpng-dev pkg-config xvfb xdotool x11-apps x11-utils imagemagick python3-pil fonts-dejavu-core clang libclang-rt-14-dev g++-multilib qemu-user"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  if [ "$(id -u)" = 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
fi
