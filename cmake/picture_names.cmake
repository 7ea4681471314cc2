# Names the pictures of the data pack for the code: reads assets/inventory.txt and writes
# <out>/data/pictures.h with the number of pictures, a constant kPicture<Name> for every line
# that carries a name, and each picture's colour-key flag. The pack builder checks every picture
# against the same lines, so a picture's number, name and key cannot drift apart.
#
# A line: image version size key format name what-it-shows. name is "-" for a picture the code
# does not name; images 0 to 9 have a portrait and a landscape line, which must agree.
function(delvers_name_pictures inventory out)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${inventory})
  file(STRINGS ${inventory} lines)
  set(count 0)
  set(names "")
  set(keys "")
  set(constants "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^#" OR line STREQUAL "")
      continue()
    endif()
    if(NOT line MATCHES "^([0-9]+) +([PL-]) +[0-9]+x[0-9]+ +(key|plain) +(GIF|JPEG) +([A-Z][A-Za-z0-9]*|-) ")
      message(FATAL_ERROR "${inventory}: not an inventory line: ${line}")
    endif()
    set(image ${CMAKE_MATCH_1})
    set(version ${CMAKE_MATCH_2})
    set(keyed ${CMAKE_MATCH_3})
    set(name ${CMAKE_MATCH_5})
    if(version STREQUAL "L")
      # The landscape line follows its portrait twin and must say the same.
      if(NOT image EQUAL count_minus_one OR NOT keyed STREQUAL last_keyed OR NOT name STREQUAL last_name)
        message(FATAL_ERROR "${inventory}: image ${image}'s landscape line differs from its portrait line")
      endif()
      continue()
    endif()
    if(NOT image EQUAL count)
      message(FATAL_ERROR "${inventory}: image ${image} out of order, expected ${count}")
    endif()
    if(keyed STREQUAL "key")
      string(APPEND keys "    /* ${image} */ true,\n")
    else()
      string(APPEND keys "    /* ${image} */ false,\n")
    endif()
    if(NOT name STREQUAL "-")
      if(name IN_LIST names)
        message(FATAL_ERROR "${inventory}: the name ${name} is given twice")
      endif()
      list(APPEND names ${name})
      string(APPEND constants "constexpr int kPicture${name} = ${image};\n")
    endif()
    set(count_minus_one ${count})
    set(last_keyed ${keyed})
    set(last_name ${name})
    math(EXPR count "${count} + 1")
  endforeach()

  set(text "// Written by cmake/picture_names.cmake from assets/inventory.txt: change the inventory, not this.
#pragma once

constexpr int kImageCount = ${count};

${constants}
// Whether picture i is drawn with the magenta colour key.
constexpr bool kPictureKeyed[kImageCount] = {
${keys}};
")
  file(CONFIGURE OUTPUT ${out}/data/pictures.h CONTENT "${text}" @ONLY)
endfunction()
