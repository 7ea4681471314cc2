# Fails when a source folder includes a header of a folder above it. Run with
#   cmake -DSOURCE_DIR=<repository> -P check_includes.cmake
# Each folder lists the folders it may include (besides itself and the system's headers). The
# store may see the game block's type, and nothing else of the cave.
set(allowed_kit     kit)
set(allowed_kit_sdl kit)
set(allowed_kit_web kit)
set(allowed_data    kit)
set(allowed_cave    kit data)
set(allowed_store   kit data cave/game_state.h)
set(allowed_audio   kit data)
set(allowed_audio_web kit data audio)
set(allowed_view    kit data cave)
set(allowed_screens kit data cave view store audio)
set(allowed_frame   kit data cave view store audio screens)
set(allowed_editor  kit data cave view store audio screens frame)

set(folders kit:src/kit kit_sdl:src/kit/sdl kit_web:src/kit/web data:src/data cave:src/cave
            store:src/store audio:src/audio audio_web:src/audio/web view:src/view screens:src/screens frame:src/frame editor:src/editor)
set(project_folders kit data cave store audio view screens frame editor)

set(faults "")
foreach(entry ${folders})
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 layer)
  list(GET parts 1 dir)
  file(GLOB files ${SOURCE_DIR}/${dir}/*.cpp ${SOURCE_DIR}/${dir}/*.h)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^#include [\"<]")
    foreach(line ${lines})
      string(REGEX REPLACE "^#include [\"<]([^\">]*)[\">].*" "\\1" header "${line}")
      if(NOT header MATCHES "/")
        continue()  # a header beside the file, or a system one
      endif()
      # The whole source tree is on the include path, so <screens/screen.h> reaches up as well as
      # "screens/screen.h" does; other angle includes are the system's (<sys/stat.h>).
      string(REGEX REPLACE "/.*" "" target "${header}")
      list(FIND project_folders ${target} projectFolder)
      if(line MATCHES "^#include <" AND projectFolder EQUAL -1)
        continue()
      endif()
      if(header MATCHES "^kit/sdl/")
        set(target kit_sdl)  # the SDL back end, a layer of its own that the kit may not see
      elseif(header MATCHES "^kit/web/")
        set(target kit_web)  # so is the browser's
      elseif(header MATCHES "^audio/web/")
        set(target audio_web)
      endif()
      if(target STREQUAL layer)
        continue()
      endif()
      list(FIND allowed_${layer} ${target} found)
      list(FIND allowed_${layer} ${header} foundHeader)
      if(found EQUAL -1 AND foundHeader EQUAL -1)
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
        list(APPEND faults "${shown} (${layer}) includes ${header} (${target})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes that point up the layers:\n  ${text}")
endif()
message(STATUS "Every include points down the layers.")
