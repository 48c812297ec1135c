# The web host and its page: tamek2.js and tamek2.wasm, the page's files from web/ and the issue's
# three data files, all in TAMEK2_WEB_SITE, ready to be served as they are.
add_executable(tamek2_web
  src/host/dom_keymap.cpp src/host/gus_port.cpp src/host/key_script.cpp src/host/options.cpp src/host/picture.cpp
  src/host/program_runner.cpp src/host/scan_codes.cpp src/host/web_host.cpp src/host/web_keys.cpp)
target_link_libraries(tamek2_web PRIVATE tamek2_program)
set_target_properties(tamek2_web PROPERTIES
  OUTPUT_NAME tamek2 SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${TAMEK2_WEB_SITE})
target_link_options(tamek2_web PRIVATE
  -sASYNCIFY -sASYNCIFY_IMPORTS=[WaitForPage] -sASYNCIFY_STACK_SIZE=65536
  -sMODULARIZE -sEXPORT_NAME=createTamek2 -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH
  -sEXPORTED_FUNCTIONS=[_malloc,_free]
  -sEXPORTED_RUNTIME_METHODS=[FS,lengthBytesUTF8,stringToUTF8])

file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*.html ${PROJECT_SOURCE_DIR}/web/*.css
  ${PROJECT_SOURCE_DIR}/web/*.js)
set(WEB_SITE_FILES "")
foreach(source ${WEB_PAGE_FILES} ${TAMEK2_NATIVE_BUILD}/data/tamek2.001 ${TAMEK2_NATIVE_BUILD}/data/tamek2.002
        ${TAMEK2_NATIVE_BUILD}/data/tamek2.003)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${TAMEK2_WEB_SITE}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${TAMEK2_WEB_SITE}/${name}
    DEPENDS ${source})
  list(APPEND WEB_SITE_FILES ${TAMEK2_WEB_SITE}/${name})
endforeach()
add_custom_target(tamek2_site ALL DEPENDS tamek2_web ${WEB_SITE_FILES})
