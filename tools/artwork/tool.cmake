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

set(ARTWORK_ASSETS ${PROJECT_SOURCE_DIR}/assets)
add_custom_command(
  OUTPUT ${TAMEK2_GENERATED_DIR}/reader_graphics.cpp
  COMMAND artwork reader-graphics ${ARTWORK_ASSETS}/art/window_header.png ${ARTWORK_ASSETS}/art/logo.png
          ${TAMEK2_GENERATED_DIR}/reader_graphics.cpp
  DEPENDS artwork ${ARTWORK_ASSETS}/art/window_header.png ${ARTWORK_ASSETS}/art/logo.png
  COMMENT "Converting the reader's title strip and logo")
add_custom_command(
  OUTPUT ${TAMEK2_GENERATED_DIR}/intro_data.cpp
  COMMAND artwork intro-data ${ARTWORK_ASSETS}/intro/intro_font.png ${ARTWORK_ASSETS}/intro/intro_picture.png
          ${TAMEK2_GENERATED_DIR}/intro_data.cpp
  DEPENDS artwork ${ARTWORK_ASSETS}/intro/intro_font.png ${ARTWORK_ASSETS}/intro/intro_picture.png
  COMMENT "Converting the intro's font, picture and palette")
add_custom_command(
  OUTPUT ${TAMEK2_GENERATED_DIR}/intro_text.cpp
  COMMAND artwork intro-text ${ARTWORK_ASSETS}/intro/intro_pages.txt ${TAMEK2_GENERATED_DIR}/intro_text.cpp
  DEPENDS artwork ${ARTWORK_ASSETS}/intro/intro_pages.txt
  COMMENT "Converting the intro's pages")
list(APPEND TAMEK2_GENERATED_SOURCES
  ${TAMEK2_GENERATED_DIR}/reader_graphics.cpp
  ${TAMEK2_GENERATED_DIR}/intro_data.cpp
  ${TAMEK2_GENERATED_DIR}/intro_text.cpp)
