# The modules of the game and the edges allowed between them: the one place that says which
# folder may include which. Each module is one folder of src/ (src/engine/<part> for the
# engine) built into one static library. A module sees only its own headers and those of the
# modules it depends on, directly or through them: the compiler gets one include root per
# module (build/include_roots/<module>, a link to the module's folder), so an include that goes
# the wrong way does not compile. A module can only depend on modules declared above it, so the
# graph has no loop. The configure step writes the graph to build/module_graph.txt, which the
# include check (scripts/check_includes.py, run by ctest) reads to check every file of src/,
# headers that no source of their own module includes too.

function(tilwan_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 reports -Wrestrict inside std::string at -O2/-O3, and -Warray-bounds inside inlined
  # JSON and string comparisons at -O3 (the release build), for code that is fine (known false
  # positives of that release); keep them warnings rather than a failed build.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-error=restrict -Wno-error=array-bounds)
  endif()
endfunction()

# A module must exist before anything names it: that is what keeps the graph free of loops.
function(tilwan_require_modules who)
  foreach(dep IN LISTS ARGN)
    get_property(known GLOBAL PROPERTY TILWAN_MODULES)
    if(NOT dep IN_LIST known)
      message(FATAL_ERROR "${who} depends on '${dep}', which is not a module declared above it "
                          "in cmake/modules.cmake")
    endif()
  endforeach()
endfunction()

function(tilwan_record_module name paths deps)
  set_property(GLOBAL APPEND PROPERTY TILWAN_MODULE_PATHS ${paths})
  string(REPLACE ";" " " paths "${paths}")
  string(REPLACE ";" " " deps "${deps}")
  set_property(GLOBAL APPEND PROPERTY TILWAN_MODULE_GRAPH "${name}: ${paths} -> ${deps}")
endfunction()

# tilwan_module(NAME DIRS dir... [DEPS module...] [LIBS target...] [PRIVATE_LIBS target...])
# DEPS are modules of the game; LIBS are outside libraries whose headers the module's own
# headers include; PRIVATE_LIBS are outside libraries only its sources include, which the
# modules above it therefore cannot reach.
function(tilwan_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS;LIBS;PRIVATE_LIBS" ${ARGN})
  tilwan_require_modules(${name} ${M_DEPS})
  set(root ${CMAKE_BINARY_DIR}/include_roots/${name})
  set(sources "")
  foreach(dir IN LISTS M_DIRS)
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${dir})
      message(FATAL_ERROR "module ${name}: src/${dir} is not a folder")
    endif()
    get_filename_component(parent ${root}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${dir} ${root}/${dir} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  # The other platform's sources (TILWAN_SKIP_SOURCES, relative to src/).
  foreach(skipped IN LISTS TILWAN_SKIP_SOURCES)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/${skipped})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
    tilwan_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${root})
  target_link_libraries(${name} ${scope} ${M_DEPS} ${M_LIBS})
  if(M_PRIVATE_LIBS)
    target_link_libraries(${name} PRIVATE ${M_PRIVATE_LIBS})
  endif()
  set_property(GLOBAL APPEND PROPERTY TILWAN_MODULES ${name})
  tilwan_record_module(${name} "${M_DIRS}" "${M_DEPS}")
endfunction()

# tilwan_program(NAME SOURCE file DEPS module...): an executable whose source sits in src/.
function(tilwan_program name)
  cmake_parse_arguments(P "" "SOURCE" "DEPS" ${ARGN})
  tilwan_require_modules(${name} ${P_DEPS})
  add_executable(${name} ${CMAKE_SOURCE_DIR}/src/${P_SOURCE})
  target_link_libraries(${name} PRIVATE ${P_DEPS})
  tilwan_warnings(${name})
  tilwan_record_module(${name} "${P_SOURCE}" "${P_DEPS}")
endfunction()

# Every folder of src/ that holds code belongs to a module; a new folder that none names would
# otherwise be left out of the build without a word.
function(tilwan_check_every_folder_is_a_module)
  get_property(paths GLOBAL PROPERTY TILWAN_MODULE_PATHS)
  file(GLOB_RECURSE code RELATIVE ${CMAKE_SOURCE_DIR}/src CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp)
  foreach(file IN LISTS code)
    set(owned FALSE)
    foreach(path IN LISTS paths)
      string(FIND "${file}" "${path}/" at)
      if(file STREQUAL path OR at EQUAL 0)
        set(owned TRUE)
        break()
      endif()
    endforeach()
    if(NOT owned)
      message(FATAL_ERROR "src/${file} is in no module: add its folder to cmake/modules.cmake")
    endif()
  endforeach()
endfunction()

function(tilwan_write_module_graph)
  tilwan_check_every_folder_is_a_module()
  get_property(graph GLOBAL PROPERTY TILWAN_MODULE_GRAPH)
  list(JOIN graph "\n" text)
  file(WRITE ${CMAKE_BINARY_DIR}/module_graph.txt "${text}\n")
endfunction()

# The house, bottom to top. Inside the engine: the text and display tree, then time, touch,
# transitions and scenes on that tree, then the SDL side. Above it: storage and the platform's
# services, configuration, the model, the ui helpers, the widgets (input, dialogs, hints),
# the scenes, and the shell (app) that builds the App and registers the scenes.
tilwan_module(engine_base       DIRS engine/base       LIBS nlohmann_json::nlohmann_json)
tilwan_module(engine_text       DIRS engine/text       DEPS engine_base
                                LIBS PkgConfig::FREETYPE PkgConfig::HARFBUZZ PRIVATE_LIBS PkgConfig::FRIBIDI)
tilwan_module(engine_net        DIRS engine/net        DEPS engine_base PRIVATE_LIBS ${TILWAN_HTTP_LIBS})
tilwan_module(engine_display    DIRS engine/display    DEPS engine_text)
tilwan_module(engine_time       DIRS engine/time       DEPS engine_display)
tilwan_module(engine_input      DIRS engine/input      DEPS engine_time)
tilwan_module(engine_anim       DIRS engine/anim       DEPS engine_time)
tilwan_module(engine_scene      DIRS engine/scene      DEPS engine_anim engine_input engine_net)
tilwan_module(engine_render     DIRS engine/render     DEPS engine_display PRIVATE_LIBS PkgConfig::SDL2 PkgConfig::PNG)
tilwan_module(engine_audio      DIRS engine/audio      DEPS engine_base PRIVATE_LIBS PkgConfig::SDL2 PkgConfig::SDL2_MIXER)
tilwan_module(engine_system     DIRS engine/system     DEPS engine_scene)
tilwan_module(engine_runtime    DIRS engine/runtime    DEPS engine_audio engine_net engine_render engine_system
                                PRIVATE_LIBS PkgConfig::SDL2)
tilwan_module(engine_automation DIRS engine/automation DEPS engine_runtime)

tilwan_module(storage  DIRS storage  DEPS engine_base)
tilwan_module(platform DIRS platform DEPS engine_runtime)
tilwan_module(config   DIRS config   DEPS storage engine_net)
tilwan_module(achievements DIRS achievements DEPS config platform)
tilwan_module(ads      DIRS ads      DEPS config platform)
tilwan_module(model    DIRS model    DEPS config)
tilwan_module(ui       DIRS ui       DEPS model engine_runtime)
tilwan_module(input    DIRS input    DEPS ui)
tilwan_module(dialogs  DIRS dialogs  DEPS ui platform)
tilwan_module(hints    DIRS hints    DEPS input dialogs platform)
tilwan_module(scenes   DIRS scenes   DEPS hints platform)
tilwan_module(app      DIRS app      DEPS scenes achievements ads)

tilwan_program(tilwan SOURCE main.cpp DEPS app engine_automation)

tilwan_write_module_graph()
