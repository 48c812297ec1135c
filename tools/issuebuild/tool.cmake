# The issue builder: the articles and the contents page, from their sources in assets/, become the
# article archive "tamek2.001" and the generated sources of the offset table and the contents page.
file(GLOB ISSUEBUILD_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(issuebuild ${ISSUEBUILD_SOURCES})
set_target_properties(issuebuild PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

file(GLOB ISSUE_ARTICLE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/articles/*.txt)
set(ISSUE_CONTENTS_SOURCE ${PROJECT_SOURCE_DIR}/assets/contents/contents.txt)
set(ISSUE_ARCHIVE ${TAMEK2_DATA_DIR}/tamek2.001)
set(ISSUE_GENERATED_OFFSETS ${TAMEK2_GENERATED_DIR}/article_offsets.cpp)
set(ISSUE_GENERATED_CONTENTS ${TAMEK2_GENERATED_DIR}/contents_page.cpp)
set(ISSUE_PROOF ${TAMEK2_GENERATED_DIR}/issue_proof.txt)

add_custom_command(
  OUTPUT ${ISSUE_ARCHIVE} ${ISSUE_GENERATED_OFFSETS} ${ISSUE_GENERATED_CONTENTS} ${ISSUE_PROOF}
  COMMAND issuebuild issue
    --contents ${ISSUE_CONTENTS_SOURCE} --articles ${PROJECT_SOURCE_DIR}/assets/articles
    --archive ${ISSUE_ARCHIVE} --offsets-source ${ISSUE_GENERATED_OFFSETS}
    --contents-source ${ISSUE_GENERATED_CONTENTS} --proof ${ISSUE_PROOF}
  DEPENDS issuebuild ${ISSUE_ARTICLE_SOURCES} ${ISSUE_CONTENTS_SOURCE}
  COMMENT "Building the issue: tamek2.001, the offset table and the contents page"
  VERBATIM)

list(APPEND TAMEK2_GENERATED_SOURCES ${ISSUE_GENERATED_OFFSETS} ${ISSUE_GENERATED_CONTENTS})
list(APPEND TAMEK2_DATA_FILES ${ISSUE_ARCHIVE})
