# 32-bit ARM with hardware floating point (Debian armhf): g++-arm-linux-gnueabihf.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(VARNOK_TARGET_TRIPLE arm-linux-gnueabihf)
set(VARNOK_TARGET_ARCH armhf)
set(VARNOK_TARGET_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/../debian_cross.cmake)
