# The artwork converter: the reader's pictures and the intro's font, picture, palette and pages,
# from assets/art and assets/intro into generated sources.
add_library(artwork_common STATIC
  ${CMAKE_CURRENT_LIST_DIR}/array_source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/indexed_png.cpp)
target_include_directories(artwork_common PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(artwork_common PUBLIC PNG::PNG)

add_executable(artwork
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reader_graphics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/intro_data.cpp
  ${CMAKE_CURRENT_LIST_DIR}/intro_text.cpp)
target_link_libraries(artwork PRIVATE artwork_common)
set_target_properties(artwork PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

# Runs `artwork MODE INPUTS... OUT.cpp`, again whenever the tool or one of the inputs changes.
function(tamek2_convert_artwork mode output comment)
  add_custom_command(
    OUTPUT ${TAMEK2_GENERATED_DIR}/${output}
    COMMAND artwork ${mode} ${ARGN} ${TAMEK2_GENERATED_DIR}/${output}
    DEPENDS artwork ${ARGN}
    COMMENT "${comment}")
endfunction()

set(ARTWORK_ASSETS ${PROJECT_SOURCE_DIR}/assets)
tamek2_convert_artwork(reader-graphics reader_graphics.cpp "Converting the reader's title strip and logo"
  ${ARTWORK_ASSETS}/art/window_header.png ${ARTWORK_ASSETS}/art/logo.png)
tamek2_convert_artwork(intro-data intro_data.cpp "Converting the intro's font, picture and palette"
  ${ARTWORK_ASSETS}/intro/intro_font.png ${ARTWORK_ASSETS}/intro/intro_picture.png)
tamek2_convert_artwork(intro-text intro_text.cpp "Converting the intro's pages"
  ${ARTWORK_ASSETS}/intro/intro_pages.txt)
list(APPEND TAMEK2_GENERATED_SOURCES
  ${TAMEK2_GENERATED_DIR}/reader_graphics.cpp
  ${TAMEK2_GENERATED_DIR}/intro_data.cpp
  ${TAMEK2_GENERATED_DIR}/intro_text.cpp)
