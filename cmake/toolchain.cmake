if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Quorvale needs clang 19 or later: g++ 12 frees a temporary twice inside co_await, "
                      "which the game's routines would run into. Use `make` or one of the CMake presets.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Fused multiply-adds would make the same seed play differently on different processors.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
# libstdc++ 12 calls a deprecated function of its own in std::stable_sort, which clang 19 reports.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold)

find_program(ccache ccache)
if(ccache)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                  ${ccache})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
