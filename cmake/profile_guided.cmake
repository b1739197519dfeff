# Profile-guided optimisation with GCC, driven by tools/build_pgo.sh. VARNOK_PROFILE=generate builds
# programs that write their profile into VARNOK_PROFILE_DIR as they end; VARNOK_PROFILE=use compiles
# with that profile, code the profile never ran being optimised as usual. The profile's files are
# named from the object paths below the build directory, so another build directory can use them.
set(VARNOK_PROFILE "" CACHE STRING "Profile-guided optimisation (GCC): empty, generate or use")
set(VARNOK_PROFILE_DIR "${PROJECT_BINARY_DIR}/profile" CACHE PATH "Where the profile is written and read")
if(NOT VARNOK_PROFILE STREQUAL "")
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "VARNOK_PROFILE needs GCC")
  endif()
  if(VARNOK_PROFILE STREQUAL "generate")
    # Atomic counters where they are cheap: the search may run on several threads.
    set(flags -fprofile-generate=${VARNOK_PROFILE_DIR} -fprofile-update=prefer-atomic)
  elseif(VARNOK_PROFILE STREQUAL "use")
    set(flags -fprofile-use=${VARNOK_PROFILE_DIR} -fprofile-partial-training -Wno-missing-profile)
  else()
    message(FATAL_ERROR "VARNOK_PROFILE is '${VARNOK_PROFILE}'; it may be empty, generate or use")
  endif()
  add_compile_options(${flags} -fprofile-prefix-path=${PROJECT_BINARY_DIR})
  add_link_options(${flags})
endif()

# quillfern ends with _Exit, which skips the writing of the profile: an instrumented one writes it first.
function(varnok_profile_written_at_exit target)
  if(VARNOK_PROFILE STREQUAL "generate")
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tools/profile_written_at_exit.cpp)
    target_link_options(${target} PRIVATE -Wl,--wrap=_Exit)
  endif()
endfunction()
