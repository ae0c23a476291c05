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

# zl_page_test(<name> <mode> <seconds> [SETUP <fixture>] [NEEDS <fixture>...] [LOCKS <lock>...]
#              [PREFIX <command>...] [COST <seconds>] [ARGS <-Dvar=value>...]): one CTest test
# running one step of run_page_test.cmake (after PREFIX, the world it runs in:
# cmake/test_isolation.cmake), with its time limit. Every step but deps needs the installed
# page (fixture ui_deps). COST (CTest's) starts the longer tests first where CTest has no
# times of its own yet (a fresh build folder), so that no long one is left for the end.
function(zl_page_test name mode seconds)
  cmake_parse_arguments(ARG "" "SETUP;COST" "NEEDS;LOCKS;PREFIX;ARGS" ${ARGN})
  add_test(NAME ${name}
    COMMAND ${ARG_PREFIX} ${CMAKE_COMMAND} -DMODE=${mode} ${ARG_ARGS} ${zl_page_test_args} -P ${zl_page_runner})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${seconds})
  if(NOT mode STREQUAL "deps")
    set(needs ui_deps ${ARG_NEEDS})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${needs}")
  endif()
  if(ARG_SETUP)
    set_tests_properties(${name} PROPERTIES FIXTURES_SETUP ${ARG_SETUP})
  endif()
  if(ARG_LOCKS)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${ARG_LOCKS}")
  endif()
  if(ARG_COST)
    set_tests_properties(${name} PROPERTIES COST ${ARG_COST})
  endif()
endfunction()

zl_page_test(ui_deps deps 600 SETUP ui_deps)

# Vitest in shards ui_unit_<i> (of the test files, Vitest's --shard), so that CTest runs
# them beside the other tests and no one of them holds the suite on two cores.
set(zl_ui_unit_shards 6)
foreach(shard RANGE 1 ${zl_ui_unit_shards})
  zl_page_test(ui_unit_${shard} unit 900 COST 100 ARGS -DSHARD=${shard}/${zl_ui_unit_shards})
endforeach()

# The page's floors: an upward or circular import between its folders fails.
zl_page_test(ui_imports imports 600 COST 30)

# The page's lint: typescript-eslint and the rules of hooks over ui/src, and no function, arrow
# or method of the page (tests left out) longer than 80 lines (ui/scripts/long-functions.mjs).
zl_page_test(ui_lint lint 600 COST 60)

# The e2e build is made once per run; every e2e test needs it.
zl_page_test(ui_e2e_build e2e-build 600 SETUP ui_e2e_dist)

# Each e2e file is its own test, named ui_e2e_<file>. They all listen on the fixed
# ports of ui/e2e/ports.mjs: each runs in a network namespace of its own, so they run
# side by side, or where none can be made here, one at a time. A file may set its
# own time with a line "// CTest timeout: <seconds>" (else 180 s; the limit is
# ZL_TEST_TIME_FACTOR times that, cmake/node_tools.cmake); a file that starts
# the fake event bridge (startWorld({ eventBridge: true })) also holds bridge_port then.
include(${PROJECT_SOURCE_DIR}/cmake/test_isolation.cmake)
file(GLOB zl_e2e_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/ui/e2e/*.test.mjs)
foreach(test_file IN LISTS zl_e2e_tests)
  get_filename_component(test_name ${test_file} NAME)
  zl_node_test_file(${test_file} ui_e2e_ 180 test_id test_timeout)
  zl_e2e_test_locks(${test_file} port_locks)
  zl_isolated(prefix test_locks NET LOCKS ${port_locks})
  math(EXPR stated "${test_timeout} / ${ZL_TEST_TIME_FACTOR}")
  zl_page_test(${test_id} e2e ${test_timeout} NEEDS ui_e2e_dist LOCKS ${test_locks} PREFIX ${prefix}
    COST ${stated} ARGS -DTEST=${test_name})
endforeach()

# The page's command map against the native command table: the same names and
# argument keys (the tool prints the table; the page build's type check holds the map's
# interface to its key lists, the Vitest file compares the lists with the table).
if(TARGET zolvex-command-table)
  zl_page_test(ui_command_map command_map 300 ARGS -DCOMMAND_TABLE_TOOL=$<TARGET_FILE:zolvex-command-table>
    -DCOMMAND_TABLE_JSON=${PROJECT_BINARY_DIR}/command-table.json)
endif()

# The answers' shapes: each command's answer as the native writers make it from
# sample records (zolvex-answer-samples), read with the page's schema of that
# command; a member renamed on either side fails it.
if(TARGET zolvex-answer-samples)
  zl_page_test(ui_answer_contract answer_contract 300 ARGS -DANSWER_SAMPLES_TOOL=$<TARGET_FILE:zolvex-answer-samples>
    -DANSWER_SAMPLES_JSON=${PROJECT_BINARY_DIR}/answer-samples.jsonl)
endif()
