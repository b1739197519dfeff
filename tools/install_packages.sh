#!/bin/sh
# Installs the Debian packages the project builds, tests, packages and fuzzes with (as root, or through sudo),
# and the libraries of the handheld targets for cross builds (tools/target_sysroot.sh).
# The cross compilers replace g++-multilib, which Debian does not let stand beside them:
# the 32-bit builds are the handheld targets', run under user-mode QEMU.
set -eu
cd "$(dirname "$0")/.."

packages="g++ cmake make libgtest-dev libsdl1.2-dev libpng-dev pkg-config xvfb xdotool x11-apps x11-utils imagemagick python3-pil fonts-dejavu-core clang libclang-rt-14-dev g++-arm-linux-gnueabihf g++-mipsel-linux-gnu qemu-user squashfs-tools desktop-file-utils appstream man-db"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ "$(id -u)" = 0 ]; then sudo=""; else sudo="sudo"; fi
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
fi
for arch in armhf mipsel; do
  tools/target_sysroot.sh "$arch"
done
