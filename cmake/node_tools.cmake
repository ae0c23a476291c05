# Node.js for the page's build and tests: the one scripts/install-deps puts
# into <build folder>/node when the system's is older than 20.19, else
# whatever node is on PATH (ZL_NODE_BIN_DIR stays empty).
set(ZL_NODE_BIN_DIR "")
if(EXISTS ${PROJECT_BINARY_DIR}/node/node_modules/.bin/node)
  set(ZL_NODE_BIN_DIR ${PROJECT_BINARY_DIR}/node/node_modules/.bin)
endif()

# A node:test file states the seconds it may take on a quiet machine; its CTest limit is
# ZL_TEST_TIME_FACTOR times that, so that it holds on a two-core machine running two
# tests at once (where a file takes up to about three times as long).
set(ZL_TEST_TIME_FACTOR 3 CACHE STRING "CTest limit of a node:test file: its stated seconds times this")

# zl_node_test_file(<file> <prefix> <default seconds> <name var> <timeout var>): the CTest
# name <prefix><file without .test.mjs> of one node:test file, and its limit: the seconds
# of a line "// CTest timeout: <seconds>" in the file (else the default) times ZL_TEST_TIME_FACTOR.
function(zl_node_test_file file prefix default_timeout name_var timeout_var)
  get_filename_component(stem ${file} NAME)
  string(REGEX REPLACE "\\.test\\.mjs$" "" stem ${stem})
  string(REGEX REPLACE "[^A-Za-z0-9_]" "_" stem ${stem})
  file(STRINGS ${file} timeout_line REGEX "^// CTest timeout: [0-9]+" LIMIT_COUNT 1)
  set(timeout ${default_timeout})
  if(timeout_line MATCHES "CTest timeout: ([0-9]+)")
    set(timeout ${CMAKE_MATCH_1})
  endif()
  math(EXPR timeout "${timeout} * ${ZL_TEST_TIME_FACTOR}")
  set(${name_var} ${prefix}${stem} PARENT_SCOPE)
  set(${timeout_var} ${timeout} PARENT_SCOPE)
endfunction()

# zl_e2e_test_locks(<file> <locks var>): the CTest resource locks of one e2e file:
# ui_fake_ports for every file, and bridge_port for a file that starts the fake event
# bridge on its fixed port (startWorld({ eventBridge: true })).
function(zl_e2e_test_locks file locks_var)
  set(locks ui_fake_ports)
  # Read again when the file changes, so its locks follow its options.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(STRINGS ${file} bridge_line REGEX "startWorld\\(\\{[^}]*eventBridge: *true" LIMIT_COUNT 1)
  if(bridge_line)
    list(APPEND locks bridge_port)
  endif()
  set(${locks_var} ${locks} PARENT_SCOPE)
endfunction()
