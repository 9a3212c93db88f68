# The compiler settings every project target links, as INTERFACE targets rather
# than directory-wide flags, so that each target states what it takes and a
# target of another project (GoogleTest, Qt) never receives them:
#   kv_warnings    -Wall -Wextra -Wpedantic (MSVC: /W4), and with KV_WERROR
#                  -Werror (MSVC: /WX)
#   kv_sanitizers  with KV_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer
#                  (MSVC: AddressSanitizer only)
# Each flag is guarded by the compiler's kind, so an MSVC or clang-cl build
# receives no GCC-style flag and the other way round.
#
# Every library, program, test, benchmark and fuzz target links both:
#   target_link_libraries(<target> PRIVATE kv_warnings kv_sanitizers)
# kv_check_settings_linked() (called last in the top-level CMakeLists.txt)
# stops the configure when a target of the project does not.

# GCC-style command lines: GCC and clang, but not clang-cl (whose ID is also Clang).
if(MSVC)
  set(kv_gnu_style 0)
else()
  set(kv_gnu_style 1)
endif()
set(kv_gnu "$<AND:$<CXX_COMPILER_ID:GNU,Clang,AppleClang>,$<BOOL:${kv_gnu_style}>>")
set(kv_msvc "$<BOOL:${MSVC}>")

add_library(kv_warnings INTERFACE)
target_compile_options(kv_warnings INTERFACE
  "$<${kv_gnu}:-Wall;-Wextra;-Wpedantic>"
  "$<${kv_msvc}:/W4>")
if(KV_WERROR)
  target_compile_options(kv_warnings INTERFACE
    "$<${kv_gnu}:-Werror>"
    "$<${kv_msvc}:/WX>")
  # GCC 12 at -O3 reports std::string's own inlined copies as overlapping
  # (-Wrestrict false positive, GCC bug 105651, fixed in GCC 13); kept as a
  # warning there so that a Release build with -Werror still builds.
  target_compile_options(kv_warnings INTERFACE
    "$<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-error=restrict>")
endif()

add_library(kv_sanitizers INTERFACE)
if(KV_SANITIZE)
  target_compile_options(kv_sanitizers INTERFACE
    "$<${kv_gnu}:-fsanitize=address,undefined;-fno-sanitize-recover=undefined;-fno-omit-frame-pointer>"
    "$<${kv_msvc}:/fsanitize=address>")
  target_link_options(kv_sanitizers INTERFACE
    "$<${kv_gnu}:-fsanitize=address,undefined>")
endif()

# Fails the configure when a target built from the project's sources does not
# link kv_warnings and kv_sanitizers. Looks through every folder below `dir`
# that lies inside the project's source tree.
function(kv_check_settings_linked dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      get_target_property(libs ${target} LINK_LIBRARIES)
      if(NOT "kv_warnings" IN_LIST libs OR NOT "kv_sanitizers" IN_LIST libs)
        message(FATAL_ERROR "${target} (${dir}) does not link kv_warnings and kv_sanitizers: "
                            "target_link_libraries(${target} PRIVATE kv_warnings kv_sanitizers)")
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    # Another project's sources built here (GoogleTest from /usr/src) keep their own flags.
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${subdir}" NORMALIZE inside)
    if(inside)
      kv_check_settings_linked("${subdir}")
    endif()
  endforeach()
endfunction()
