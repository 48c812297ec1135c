# The module composer: turns the song sources of assets/music/ into the two music modules.
file(GLOB MODCOMPOSE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(REMOVE_ITEM MODCOMPOSE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
add_library(tamek2_modcompose STATIC ${MODCOMPOSE_SOURCES})
target_include_directories(tamek2_modcompose PUBLIC ${CMAKE_CURRENT_LIST_DIR})
add_executable(tamek2-modcompose ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(tamek2-modcompose PRIVATE tamek2_modcompose)

function(tamek2_compose_module source output)
  add_custom_command(OUTPUT ${TAMEK2_DATA_DIR}/${output}
    COMMAND tamek2-modcompose ${PROJECT_SOURCE_DIR}/assets/music/${source} ${TAMEK2_DATA_DIR}/${output}
    DEPENDS tamek2-modcompose ${PROJECT_SOURCE_DIR}/assets/music/${source}
    COMMENT "Composing ${output} from ${source}")
endfunction()
tamek2_compose_module(night_edition.song tamek2.002)
tamek2_compose_module(first_page.song tamek2.003)
list(APPEND TAMEK2_DATA_FILES ${TAMEK2_DATA_DIR}/tamek2.002 ${TAMEK2_DATA_DIR}/tamek2.003)
