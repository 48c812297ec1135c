# The module player tool: plays one MOD file through the program's player and the card model.
add_executable(tamek2-modplay
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modplay_options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tick_trace.cpp)
target_link_libraries(tamek2-modplay PRIVATE tamek2_host)
