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

# The first two Zen generations (AMD family 23, and Hygon's copy of it, family 24) have the bit
# gather in microcode, many times slower than the multiply-and-shift index it replaces.
set(bit_gather_default ON)
if(EXISTS /proc/cpuinfo AND NOT CMAKE_CROSSCOMPILING)
  file(STRINGS /proc/cpuinfo cpu_vendor LIMIT_COUNT 1 REGEX "^vendor_id")
  file(STRINGS /proc/cpuinfo cpu_family LIMIT_COUNT 1 REGEX "^cpu family")
  if((cpu_vendor MATCHES "AuthenticAMD" AND cpu_family MATCHES ": 23$")
     OR (cpu_vendor MATCHES "HygonGenuine" AND cpu_family MATCHES ": 24$"))
    set(bit_gather_default OFF)
  endif()
endif()
option(VARNOK_BIT_GATHER "Index slider attacks with the processor's bit gather (BMI2) where it has one"
       ${bit_gather_default})
if(NOT VARNOK_BIT_GATHER)
  add_compile_definitions(VARNOK_NO_BIT_GATHER)
endif()
