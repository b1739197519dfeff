# A game that needs of its device only the C library and SDL: libpng, zlib and the C++ runtime are
# linked in (a handheld's own libpng is often of the 1.2 series, its libstdc++ older than ours).
find_library(PNG_LIBRARY_RELEASE NAMES libpng16.a libpng.a)
find_library(ZLIB_LIBRARY_RELEASE NAMES libz.a)
add_link_options(-static-libstdc++ -static-libgcc)
# Every function and datum in a section of its own, so the linker drops what no one calls
# (most of all in the static runtime's libraries).
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections)
