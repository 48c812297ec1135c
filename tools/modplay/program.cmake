# The module player tool: plays one MOD file through the program's player and the card model. Its
# parts are a library that the music tests link too. tamek2-modplay renders WAV files without SDL and
# hands live play to tamek2-modplay-live, which is built beside it.
add_library(tamek2_modplay STATIC
  ${CMAKE_CURRENT_LIST_DIR}/modplay_options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modplay_run.cpp
  ${CMAKE_CURRENT_LIST_DIR}/module_format.cpp
  ${CMAKE_CURRENT_LIST_DIR}/play_status.cpp
  ${CMAKE_CURRENT_LIST_DIR}/song_length.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tick_trace.cpp)
target_include_directories(tamek2_modplay PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tamek2_modplay PUBLIC tamek2_file_host)
add_executable(tamek2-modplay ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(tamek2-modplay PRIVATE tamek2_modplay)
add_executable(tamek2-modplay-live ${CMAKE_CURRENT_LIST_DIR}/live_main.cpp)
target_link_libraries(tamek2-modplay-live PRIVATE tamek2_modplay tamek2_host)
add_dependencies(tamek2-modplay tamek2-modplay-live)
