# The page's tests: Vitest for its logic, and Playwright (playwright-core driving
# Debian's chromium) against the built page. Screenshots land in test-artifacts/ui.
include(${PROJECT_SOURCE_DIR}/cmake/node_tools.cmake)
find_program(ZL_NODE node HINTS ${ZL_NODE_BIN_DIR})
find_program(ZL_NPM npm HINTS ${ZL_NODE_BIN_DIR})
if(NOT ZL_NODE OR NOT ZL_NPM OR NOT EXISTS ${PROJECT_SOURCE_DIR}/ui/package.json)
  message(STATUS "page tests skipped: node, npm or ui/package.json missing")
  return()
endif()

set(zl_page_test_args
  -DBUILD_COPY=${PROJECT_BINARY_DIR}/ui-build
  -DSOURCE=${PROJECT_SOURCE_DIR}/ui
  -DARTIFACTS=${PROJECT_BINARY_DIR}/test-artifacts/ui
  -DNODE_BIN_DIR=${ZL_NODE_BIN_DIR})
set(zl_page_runner ${CMAKE_CURRENT_LIST_DIR}/run_page_test.cmake)

add_test(NAME ui_deps COMMAND ${CMAKE_COMMAND} -DMODE=deps ${zl_page_test_args} -P ${zl_page_runner})
set_tests_properties(ui_deps PROPERTIES FIXTURES_SETUP ui_deps TIMEOUT 600)

add_test(NAME ui_unit COMMAND ${CMAKE_COMMAND} -DMODE=unit ${zl_page_test_args} -P ${zl_page_runner})
set_tests_properties(ui_unit PROPERTIES FIXTURES_REQUIRED ui_deps TIMEOUT 300)

add_test(NAME ui_e2e COMMAND ${CMAKE_COMMAND} -DMODE=e2e ${zl_page_test_args} -P ${zl_page_runner})
set_tests_properties(ui_e2e PROPERTIES FIXTURES_REQUIRED ui_deps TIMEOUT 300)
