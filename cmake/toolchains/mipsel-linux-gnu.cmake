# 32-bit little-endian MIPS (Debian mipsel): g++-mipsel-linux-gnu.
set(CMAKE_SYSTEM_PROCESSOR mipsel)
set(VARNOK_TARGET_TRIPLE mipsel-linux-gnu)
set(VARNOK_TARGET_ARCH mipsel)
set(VARNOK_TARGET_QEMU qemu-mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/../debian_cross.cmake)
