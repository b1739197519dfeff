# Shared part of the toolchain files: Debian's cross compiler for VARNOK_TARGET_TRIPLE, and the
# target's SDL 1.2 and libpng from the tree that tools/target_sysroot.sh unpacks.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${VARNOK_TARGET_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${VARNOK_TARGET_TRIPLE}-g++)
set(VARNOK_SYSROOT /opt/varnok-sysroot/${VARNOK_TARGET_ARCH})

# Libraries, headers and packages of the target only; programs (pkg-config, qemu) of the host.
set(CMAKE_FIND_ROOT_PATH ${VARNOK_SYSROOT} /usr/${VARNOK_TARGET_TRIPLE})
set(CMAKE_LIBRARY_ARCHITECTURE ${VARNOK_TARGET_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} ${VARNOK_SYSROOT}/usr/lib/${VARNOK_TARGET_TRIPLE}/pkgconfig:${VARNOK_SYSROOT}/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${VARNOK_SYSROOT})

# The libraries that SDL and libpng load in turn are found in the same tree when linking
# (PulseAudio keeps its common library in a folder of its own).
set(libraries ${VARNOK_SYSROOT}/lib/${VARNOK_TARGET_TRIPLE} ${VARNOK_SYSROOT}/usr/lib/${VARNOK_TARGET_TRIPLE})
list(APPEND libraries ${VARNOK_SYSROOT}/usr/lib/${VARNOK_TARGET_TRIPLE}/pulseaudio)
list(JOIN libraries : libraries)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-rpath-link,${libraries}")
