# The reader's 8x8 font, from the text art in assets/fonts into a generated source, with a sheet of
# all its glyphs (generated/reader_font_sheet.png) to proofread them.
add_executable(readerfont
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/font_sheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/font_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reader_glyphs.cpp)
target_link_libraries(readerfont PRIVATE artwork_common)
set_target_properties(readerfont PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(READERFONT_SOURCE ${PROJECT_SOURCE_DIR}/assets/fonts/cp437-8x8.txt)
add_custom_command(
  OUTPUT ${TAMEK2_GENERATED_DIR}/reader_font.cpp ${TAMEK2_GENERATED_DIR}/reader_font_sheet.png
  COMMAND readerfont ${READERFONT_SOURCE} ${TAMEK2_GENERATED_DIR}/reader_font.cpp
          ${TAMEK2_GENERATED_DIR}/reader_font_sheet.png
  DEPENDS readerfont ${READERFONT_SOURCE}
  COMMENT "Converting the reader's font")
list(APPEND TAMEK2_GENERATED_SOURCES ${TAMEK2_GENERATED_DIR}/reader_font.cpp)
