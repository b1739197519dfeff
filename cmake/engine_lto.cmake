# Native release builds optimise the engine across its files at link time: the search's hot paths
# call from file to file (position, move generation, evaluation, tables). Everything that links the
# engine gets that code. Cross builds compile file by file: their compilers' link-time optimisation
# is not verified; neither are sanitizer and fuzzing builds.
option(VARNOK_LTO "Link-time optimisation of the engine in native release builds" ON)
set(VARNOK_ENGINE_LTO OFF)
if(VARNOK_LTO AND CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT CMAKE_CROSSCOMPILING
   AND NOT VARNOK_SANITIZE AND NOT VARNOK_SANITIZE_THREAD AND NOT VARNOK_FUZZ)
  include(CheckIPOSupported)
  check_ipo_supported(RESULT VARNOK_ENGINE_LTO OUTPUT reason LANGUAGES CXX)
  if(NOT VARNOK_ENGINE_LTO)
    message(STATUS "No link-time optimisation of the engine: ${reason}")
  endif()
endif()
