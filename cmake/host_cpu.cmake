# Native builds use every instruction of the processor they are built on; above all the bit
# count, which evaluation runs on attack sets at every node (about 4 % of bench's time without
# it). Programs built so run only on processors like the builder's: VARNOK_HOST_CPU=OFF builds
# for the architecture's baseline. Cross builds target the handheld's own baseline; sanitizer
# and fuzzing builds keep the baseline too, so the generic bit counts stay tested.
option(VARNOK_HOST_CPU "Compile native builds for the building machine's processor" ON)
if(VARNOK_HOST_CPU AND NOT CMAKE_CROSSCOMPILING AND NOT VARNOK_SANITIZE AND NOT VARNOK_SANITIZE_THREAD
   AND NOT VARNOK_FUZZ)
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-march=native VARNOK_MARCH_NATIVE)
  if(VARNOK_MARCH_NATIVE)
    add_compile_options(-march=native)
  endif()
endif()
