# A cross build's programs run here under user-mode QEMU with the target's libraries:
# <build>/run-on-target PROGRAM [ARGUMENTS...]. Tests, their discovery and the speed script use it.
find_program(VARNOK_QEMU ${VARNOK_TARGET_QEMU} REQUIRED)
set(runner ${PROJECT_BINARY_DIR}/run-on-target)
file(WRITE ${runner} "#!/bin/sh\nexec ${VARNOK_QEMU} -L ${VARNOK_SYSROOT} \"$@\"\n")
file(CHMOD ${runner} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                 WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${runner})
