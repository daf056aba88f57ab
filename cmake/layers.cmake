# Layers are object libraries, because classes register themselves from files that nothing names.

# Gives a target the precompiled engine header, which is built once for all of them.
function(use_engine_header target)
  if(NOT TARGET engine_header)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/engine_header.cpp CONTENT "")
    add_library(engine_header OBJECT ${CMAKE_BINARY_DIR}/engine_header.cpp)
    target_link_libraries(engine_header PRIVATE settings)
    target_precompile_headers(engine_header PRIVATE <engine/engine.h> <map> <set> <deque> <unordered_map>)
  endif()
  target_link_libraries(${target} PRIVATE settings)
  target_precompile_headers(${target} REUSE_FROM engine_header)
endfunction()

function(add_layer name)
  cmake_parse_arguments(layer "" "" "FOLDERS;USES" ${ARGN})
  set(visible ${layer_FOLDERS})
  foreach(used ${layer_USES})
    list(APPEND visible ${visible_to_${used}})
  endforeach()
  set(visible_to_${name} ${visible} PARENT_SCOPE)

  list(TRANSFORM layer_FOLDERS REPLACE "(.+)" "src/\\1/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    return()
  endif()

  add_library(${name} OBJECT ${sources})
  set_property(GLOBAL APPEND PROPERTY layers ${name})
  if(name STREQUAL "engine")
    target_link_libraries(engine PRIVATE settings)
    target_precompile_headers(engine PRIVATE <algorithm> <cmath> <filesystem> <functional> <map> <memory> <optional>
                                             <string> <vector> <fmt/format.h>)
  else()
    use_engine_header(${name})
  endif()

  list(JOIN visible "|" visible)
  add_custom_target(${name}_includes
    COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/check_includes.sh "${visible}" ${layer_FOLDERS}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/src COMMENT "Checking what ${name} includes" VERBATIM)
  add_dependencies(${name} ${name}_includes)
endfunction()

function(link_whole_game target)
  get_property(layers GLOBAL PROPERTY layers)
  target_link_libraries(${target} PRIVATE ${layers} settings)
endfunction()

function(add_program name)
  add_executable(${name} ${ARGN})
  use_engine_header(${name})
  link_whole_game(${name})
endfunction()
