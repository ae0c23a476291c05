# The page's tests: Vitest for its logic, and Playwright (playwright-core driving
# Debian's chromium) against the e2e build, one CTest test per ui/e2e/*.test.mjs.
# Screenshots land in test-artifacts/ui.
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
set_tests_properties(ui_unit PROPERTIES FIXTURES_REQUIRED ui_deps TIMEOUT 900)

# The page's floors: an upward or circular import between its folders fails.
add_test(NAME ui_imports COMMAND ${CMAKE_COMMAND} -DMODE=imports ${zl_page_test_args} -P ${zl_page_runner})
set_tests_properties(ui_imports PROPERTIES FIXTURES_REQUIRED ui_deps TIMEOUT 300)

# The page's lint: typescript-eslint and the rules of hooks over ui/src.
add_test(NAME ui_lint COMMAND ${CMAKE_COMMAND} -DMODE=lint ${zl_page_test_args} -P ${zl_page_runner})
set_tests_properties(ui_lint PROPERTIES FIXTURES_REQUIRED ui_deps TIMEOUT 600)

# The e2e build is made once per run; every e2e test needs it.
add_test(NAME ui_e2e_build COMMAND ${CMAKE_COMMAND} -DMODE=e2e-build ${zl_page_test_args} -P ${zl_page_runner})
set_tests_properties(ui_e2e_build PROPERTIES FIXTURES_REQUIRED ui_deps FIXTURES_SETUP ui_e2e_dist TIMEOUT 600)

# Each e2e file is its own test, named ui_e2e_<file>. They all listen on the fixed
# ports of ui/e2e/ports.mjs, so they never run at the same time. A file may set its
# own limit with a line "// CTest timeout: <seconds>" (else 180 s); a file that starts
# the fake event bridge (startWorld({ eventBridge: true })) also holds bridge_port.
file(GLOB zl_e2e_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/ui/e2e/*.test.mjs)
foreach(test_file IN LISTS zl_e2e_tests)
  get_filename_component(test_name ${test_file} NAME)
  zl_node_test_file(${test_file} ui_e2e_ 180 test_id test_timeout)
  zl_e2e_test_locks(${test_file} test_locks)
  add_test(NAME ${test_id}
    COMMAND ${CMAKE_COMMAND} -DMODE=e2e -DTEST=${test_name} ${zl_page_test_args} -P ${zl_page_runner})
  set_tests_properties(${test_id} PROPERTIES
    FIXTURES_REQUIRED "ui_deps;ui_e2e_dist" RESOURCE_LOCK "${test_locks}" TIMEOUT ${test_timeout})
endforeach()

# The page's command map against the native command table: the same names and
# argument keys (the tool prints the table; the type check holds the map's
# interface to its key lists, the Vitest file compares the lists with the table).
if(TARGET zolvex-command-table)
  add_test(NAME ui_command_map COMMAND ${CMAKE_COMMAND} -DMODE=command_map ${zl_page_test_args}
    -DCOMMAND_TABLE_TOOL=$<TARGET_FILE:zolvex-command-table>
    -DCOMMAND_TABLE_JSON=${PROJECT_BINARY_DIR}/command-table.json -P ${zl_page_runner})
  set_tests_properties(ui_command_map PROPERTIES FIXTURES_REQUIRED ui_deps TIMEOUT 300)
endif()

# The answers' shapes: each command's answer as the native writers make it from
# sample records (zolvex-answer-samples), read with the page's schema of that
# command; a member renamed on either side fails it.
if(TARGET zolvex-answer-samples)
  add_test(NAME ui_answer_contract COMMAND ${CMAKE_COMMAND} -DMODE=answer_contract ${zl_page_test_args}
    -DANSWER_SAMPLES_TOOL=$<TARGET_FILE:zolvex-answer-samples>
    -DANSWER_SAMPLES_JSON=${PROJECT_BINARY_DIR}/answer-samples.jsonl -P ${zl_page_runner})
  set_tests_properties(ui_answer_contract PROPERTIES FIXTURES_REQUIRED ui_deps TIMEOUT 300)
endif()
