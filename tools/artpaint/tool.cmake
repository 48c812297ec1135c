# The painter of the artwork sources; built only on request and run by hand (see its main.cpp).
add_executable(artpaint EXCLUDE_FROM_ALL
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/intro_font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/intro_palette.cpp
  ${CMAKE_CURRENT_LIST_DIR}/intro_picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reader_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reader_scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stroke_font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stroke_shape.cpp)
target_sources(artpaint PRIVATE
  ${PROJECT_SOURCE_DIR}/src/data/reader_palette.cpp
  ${PROJECT_SOURCE_DIR}/tools/readerfont/font_text.cpp
  ${PROJECT_SOURCE_DIR}/tools/readerfont/reader_glyphs.cpp)
target_include_directories(artpaint PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(artpaint PRIVATE artwork_common)
set_target_properties(artpaint PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
