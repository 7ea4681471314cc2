# The game for a browser page, built with Debian's Emscripten (make web: scripts/build-web.sh).
# The libraries and their layers are the desktop's; the kit and the sound layer take their web
# pieces (src/kit/web, src/audio/web) in place of the ones that need SDL or libpng. libjpeg and
# libxmp are Debian's sources built for the web by scripts/build-web-libs.sh.
set(DELVERS_WEB_DEPS "" CACHE PATH "The prefix where scripts/build-web-libs.sh put libjpeg and libxmp")
if(NOT EXISTS ${DELVERS_WEB_DEPS}/lib/libjpeg.a OR NOT EXISTS ${DELVERS_WEB_DEPS}/lib/libxmp.a)
  message(FATAL_ERROR "DELVERS_WEB_DEPS must hold libjpeg and libxmp built for the web (scripts/build-web-libs.sh)")
endif()
foreach(library jpeg xmp)
  add_library(web_${library} STATIC IMPORTED)
  set_target_properties(web_${library} PROPERTIES
    IMPORTED_LOCATION ${DELVERS_WEB_DEPS}/lib/lib${library}.a
    INTERFACE_INCLUDE_DIRECTORIES ${DELVERS_WEB_DEPS}/include)
endforeach()

include_directories(${CMAKE_SOURCE_DIR}/src)
# libxmp's header includes emscripten.h inside its extern "C" block, where the C++ templates of
# that header cannot be; included first, its guard keeps it out of there.
add_compile_options("SHELL:-include emscripten.h")

set(desktop_only_sources src/kit/png_writer.cpp src/audio/hss_sound.cpp src/audio/hss_speaker.cpp)
function(web_library name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/web/*.cpp)
  foreach(file ${desktop_only_sources})
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${file})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

web_library(delvers_kit src/kit)
web_library(delvers_data src/data delvers_kit web_jpeg)
web_library(delvers_cave src/cave delvers_data)
web_library(delvers_store src/store delvers_data)
web_library(delvers_audio src/audio delvers_data web_xmp)
web_library(delvers_view src/view delvers_cave)
web_library(delvers_screens src/screens delvers_view delvers_store delvers_audio)
web_library(delvers_frame src/frame delvers_screens)
web_library(delvers_editor src/editor delvers_frame)

# delvers.html (from web/shell.html), delvers.js and delvers.wasm. The page keeps the player's
# files in the browser's IndexedDB (IDBFS) and drives the sound output and the scripts itself.
add_executable(delvers src/main.cpp)
target_link_libraries(delvers PRIVATE delvers_editor)
target_compile_definitions(delvers PRIVATE DELVERS_VERSION="${PROJECT_VERSION}")
set_target_properties(delvers PROPERTIES SUFFIX .html
  LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/shell.html)
target_link_options(delvers PRIVATE
  --shell-file ${CMAKE_SOURCE_DIR}/web/shell.html
  -lidbfs.js
  -sENVIRONMENT=web
  -sMINIFY_HTML=0  # Debian's emcc calls its HTML minifier wrongly; the page is small anyway
  -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -sFORCE_FILESYSTEM=1
  "-sEXPORTED_FUNCTIONS=['_main','_delvers_pull_audio','_delvers_dump_state']"
  "-sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString','addRunDependency','removeRunDependency']")
