# Warnings, and what keeps rebuilds quick.

# Options structs are filled by designated initialisers, which name only what differs.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 sees overlaps in "text" + string that are not there.
  add_compile_options(-Wshadow=local -Wno-restrict)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# Adds every .cpp file below `folder` to a target, with the common headers precompiled.
function(purrlo_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  target_sources(${target} PRIVATE ${sources})
  list(LENGTH sources count)
  # For a handful of files, precompiling costs more than it saves.
  if(count GREATER 5)
    target_precompile_headers(${target} PRIVATE
      <algorithm> <filesystem> <functional> <map> <memory> <optional> <string> <unordered_map>
      <variant> <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> ${ARGN})
  endif()
endfunction()
