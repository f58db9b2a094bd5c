# The target `assets` fills the folder "assets" beside the executables: atlases made from the SVG
# sheets, the system's fonts, and every other file of assets/ as it is.

set(source ${PROJECT_SOURCE_DIR}/assets)
set(staged ${PROJECT_BINARY_DIR}/assets)
set(outputs "")

function(stage_file from name)
  add_custom_command(OUTPUT ${staged}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${from} ${staged}/${name}
    DEPENDS ${from}
    COMMENT "Staging ${name}"
    VERBATIM)
  set(outputs ${outputs} ${staged}/${name} PARENT_SCOPE)
endfunction()

function(stage_font name)
  find_file(FONT_${name} ${name} REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES truetype/quicksand opentype/noto)
  stage_file(${FONT_${name}} fonts/${name})
  set(outputs ${outputs} PARENT_SCOPE)
endfunction()

file(GLOB atlas_tool ${PROJECT_SOURCE_DIR}/tools/atlas/*.py)

function(stage_sheet name)
  string(REGEX REPLACE "\\.svg$" "" atlas ${staged}/${name})
  add_custom_command(OUTPUT ${atlas}.json ${atlas}.png ${atlas}.half.png
    COMMAND ${PROJECT_SOURCE_DIR}/tools/atlas/make_atlas.py ${source}/${name} ${atlas}
    DEPENDS ${source}/${name} ${atlas_tool}
    DEPFILE ${atlas}.d
    COMMENT "Drawing ${name}"
    VERBATIM)
  set(outputs ${outputs} ${atlas}.json PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
foreach(name IN LISTS names)
  if(NOT name MATCHES "\\.svg$")
    stage_file(${source}/${name} ${name})
  elseif(NOT name MATCHES "/_[^/]*$")
    stage_sheet(${name})
  endif()
endforeach()
stage_font(Quicksand-Bold.ttf)
stage_font(NotoSansCJK-Bold.ttc)

add_custom_target(assets DEPENDS ${outputs})
