include_guard(GLOBAL)

find_program(NODE_PROGRAM NAMES node nodejs REQUIRED)

# add_content(<name> [VERSION <n>] [BUILTIN | FIXTURE] [SCENES <scene>...])
#
# Target <name>_content packs the current folder's content/ into bundles/<name>_<version>, or with BUILTIN into
# builtin/<name>, or for tests with FIXTURE into fixtures/<name>. A scene is named by its file in content/scenes/, with
# or without ".xml". See docs/content.md.
function(add_content name)
  cmake_parse_arguments(ARG "BUILTIN;FIXTURE" "VERSION" "SCENES" ${ARGN})
  if(NOT DEFINED ARG_VERSION)
    set(ARG_VERSION 1)
  endif()
  if(ARG_BUILTIN)
    set(bundle ${PROJECT_BINARY_DIR}/builtin/${name})
  elseif(ARG_FIXTURE)
    set(bundle ${PROJECT_BINARY_DIR}/fixtures/${name})
  else()
    set(bundle ${PROJECT_BINARY_DIR}/bundles/${name}_${ARG_VERSION})
  endif()

  set(content ${CMAKE_CURRENT_SOURCE_DIR}/content)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${content}/*)
  file(GLOB tools ${PROJECT_SOURCE_DIR}/tools/content/*.js)
  # This list changes when a file is removed, which no time stamp would show.
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/${name}_content.txt)
  file(CONFIGURE OUTPUT ${listing} CONTENT "${sources}")
  set(depfile ${CMAKE_CURRENT_BINARY_DIR}/${name}_content.d)

  add_custom_command(
    OUTPUT ${bundle}
    COMMAND ${NODE_PROGRAM} ${PROJECT_SOURCE_DIR}/tools/content/build.js --name ${name} --content ${content}
            --out ${bundle} --depfile ${depfile} $<$<BOOL:${ARG_BUILTIN}>:--builtin> ${ARG_SCENES}
    DEPENDS ${sources} ${tools} ${listing}
    DEPFILE ${depfile}
    COMMENT "Packing ${name} content"
    COMMAND_EXPAND_LISTS VERBATIM)
  add_custom_target(${name}_content ALL DEPENDS ${bundle})
endfunction()

# Target `fonts` copies the fonts from their packages to builtin/fonts/.
block()
  set(copies)
  foreach(font NotoSans-Regular NotoSans-Bold NotoSansDevanagari-Regular NotoSansDevanagari-Bold
               NotoSansSymbols2-Regular NotoSansMath-Regular NotoColorEmoji)
    find_file(FONT_${font} ${font}.ttf PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/noto noto
              NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(copy ${PROJECT_BINARY_DIR}/builtin/fonts/${font}.ttf)
    add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy ${FONT_${font}} ${copy} DEPENDS ${FONT_${font}}
                       COMMENT "Copying ${font}" VERBATIM)
    list(APPEND copies ${copy})
  endforeach()
  add_custom_target(fonts ALL DEPENDS ${copies})
endblock()
