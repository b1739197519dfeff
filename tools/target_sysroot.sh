#!/bin/sh
# Unpacks the libraries of a cross target (a Debian architecture such as armhf or mipsel) into
# /opt/varnok-sysroot/<arch>: SDL 1.2 and libpng with their headers, and everything they and the
# C++ runtime load, so that the game links and the programs run under user-mode QEMU.
# The packages are unpacked, not installed: the host's libsdl1.2-dev cannot be installed beside
# another architecture's, and a foreign libc6 must have exactly the host's version, which the
# archive does not always offer (mipsel lags behind amd64's security updates).
# Usage: tools/target_sysroot.sh <debian-arch>   (as root, or through sudo); does nothing once done
set -eu
arch="$1"
root="/opt/varnok-sysroot/$arch"
runtime="libsdl1.2debian:$arch libpng16-16:$arch libstdc++6:$arch"
headers="libsdl1.2-dev:$arch libpng-dev:$arch zlib1g-dev:$arch"
# The tree is made again when this list changes.
[ "$(cat "$root/.packages" 2>/dev/null)" = "$runtime $headers" ] && exit 0
if [ "$(id -u)" = 0 ]; then sudo=""; else sudo="sudo"; fi

dpkg --print-foreign-architectures | grep -qx "$arch" || $sudo dpkg --add-architecture "$arch"
$sudo apt-get update -qq
# Of the alternatives "libsystemd0 | libelogind0" the first is enough.
loaded=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
           --no-replaces --no-enhances $runtime | grep '^[a-z]' | grep -v '^libelogind' | sort -u)

debs=$(mktemp -d)
chmod a+rwx "$debs"  # apt downloads as its own unprivileged user
(cd "$debs" && $sudo apt-get download -qq $loaded $headers)
$sudo rm -rf "$root.new"
$sudo mkdir -p "$root.new"
for deb in "$debs"/*.deb; do $sudo dpkg-deb -x "$deb" "$root.new"; done
rm -rf "$debs"
# Absolute links (libz.so -> /lib/<triple>/...) are made to point inside the tree.
find "$root.new" -type l | while read -r link; do
  target=$(readlink "$link")
  case "$target" in /*) $sudo ln -sfn "$root$target" "$link" ;; esac
done
$sudo rm -rf "$root"
$sudo mv "$root.new" "$root"
echo "$runtime $headers" | $sudo tee "$root/.packages" >/dev/null
