# The web edition, compiled with Emscripten. It takes the generated sources and the data files from
# a native build, whose tools cannot run here (tools/build-web makes both builds).
set(TAMEK2_NATIVE_BUILD "" CACHE PATH "A native build that has made the generated sources and data files")
set(TAMEK2_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "The folder the page is built into")
if(NOT EXISTS ${TAMEK2_NATIVE_BUILD}/generated/reader_font.cpp)
  message(FATAL_ERROR "TAMEK2_NATIVE_BUILD (${TAMEK2_NATIVE_BUILD}) holds no generated sources; "
                      "build its target tamek2_generated first")
endif()

# DOS terminate unwinds the program with a C++ exception from any depth. Emscripten's own exceptions
# (through JavaScript) are the kind that works together with Asyncify, which the yield at every
# retrace needs; WebAssembly exceptions do not.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
add_compile_options(-include ${PROJECT_SOURCE_DIR}/web/compat/atomic_ref.h)
