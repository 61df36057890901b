# How the game links for the browser: tilwan.js and tilwan.wasm, which the page in web/ starts
# once the data it needs is in the file system (see scripts/web.sh).
set_target_properties(tilwan PROPERTIES SUFFIX ".js")
# Static libpng needs zlib named as well.
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
target_link_libraries(tilwan PRIVATE PkgConfig::ZLIB)
target_link_options(tilwan PRIVATE
  -sENVIRONMENT=web
  -sFETCH=1
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  # SDL's audio asks the page to resume its sound on the first tap through these.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_functions.json
  -sEXPORTED_RUNTIME_METHODS=@${CMAKE_SOURCE_DIR}/web/runtime_methods.json
  # What the page calls; naming them also links them in from their libraries.
  -sEXPORTED_FUNCTIONS=_main,_tilwan_dump,_tilwan_view,_tilwan_pictures_arrived
  --pre-js ${CMAKE_SOURCE_DIR}/web/pre.js)
set_property(TARGET tilwan APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/web/pre.js ${CMAKE_SOURCE_DIR}/web/library_functions.json
  ${CMAKE_SOURCE_DIR}/web/runtime_methods.json)
