# tilwan_module(NAME DIRS dir... DEPS target...)
# Builds every .cpp under src/<dir> into the static library NAME, but for the other platform's
# sources. A module whose folders hold no source yet is skipped, and so are its dependants'
# links to it.
function(tilwan_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 reports -Wrestrict inside std::string at -O2/-O3 for code that is fine (a known
  # false positive of that release); keep it a warning rather than a failed build.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-error=restrict)
  endif()
endfunction()

function(tilwan_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS M_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  # Sources of the other platform (TILWAN_SKIP_SOURCES, relative to src/).
  foreach(skipped IN LISTS TILWAN_SKIP_SOURCES)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/${skipped})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  foreach(dep IN LISTS M_DEPS)
    if(TARGET ${dep} OR dep MATCHES "::")
      target_link_libraries(${name} PUBLIC ${dep})
    endif()
  endforeach()
  tilwan_warnings(${name})
endfunction()
