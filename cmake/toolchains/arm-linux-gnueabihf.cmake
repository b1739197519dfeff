# 32-bit ARM with hardware floating point (Debian armhf): g++-arm-linux-gnueabihf.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(VARNOK_TARGET_TRIPLE arm-linux-gnueabihf)
set(VARNOK_TARGET_ARCH armhf)
set(VARNOK_TARGET_QEMU qemu-arm)
# GCC notes every argument whose passing changed in GCC 7.1; it matters only when linking with
# code built by an older compiler, and every piece of these programs is built by this one.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
include(${CMAKE_CURRENT_LIST_DIR}/../debian_cross.cmake)
