# The full-stack journeys: WebKit's WebDriver (Debian's webkit2gtk-driver) drives
# the real launcher window against the demo services. The launcher under test is
# built by the fixture test full_stack_build in full-stack/ below this build
# folder, with the demo hosts and the test-only automation switch (and the
# sanitizers when this build has them); this build stays the shipped configuration. One CTest test per tests/full-stack/*.test.mjs,
# named full_stack_<file>; screenshots land in test-artifacts/full-stack/.
include(${PROJECT_SOURCE_DIR}/cmake/node_tools.cmake)
find_program(ZL_FULL_STACK_NODE node HINTS ${ZL_NODE_BIN_DIR})
find_program(ZL_WEBDRIVER WebKitWebDriver)
if(NOT ZL_FULL_STACK_NODE OR NOT ZL_WEBDRIVER)
  message(STATUS "full-stack journeys skipped: node or WebKitWebDriver (webkit2gtk-driver) missing")
  return()
endif()

set(zl_full_stack_dir ${PROJECT_BINARY_DIR}/full-stack)
add_test(NAME full_stack_build
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBUILD_DIR=${zl_full_stack_dir}
          -DPORTS_FILE=${PROJECT_SOURCE_DIR}/tools/demo-services/ports.mjs
          -DPAGE_WORK=${PROJECT_BINARY_DIR}/ui-build -DNODE_BIN_DIR=${ZL_NODE_BIN_DIR}
          -DSANITIZE=${ZL_SANITIZE}
          -P ${CMAKE_CURRENT_LIST_DIR}/build_launcher.cmake)
set_tests_properties(full_stack_build PROPERTIES FIXTURES_SETUP full_stack_launcher TIMEOUT 1800)

# Every journey listens on the demo services' fixed ports (and the event bridge's),
# and drives one window on the shared display.
file(GLOB zl_journeys CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.test.mjs)
foreach(journey IN LISTS zl_journeys)
  zl_node_test_file(${journey} full_stack_ 300 journey_test journey_timeout)
  add_test(NAME ${journey_test}
    COMMAND ${ZL_FULL_STACK_NODE} --test ${journey}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(${journey_test} PROPERTIES
    FIXTURES_REQUIRED full_stack_launcher
    RESOURCE_LOCK "demo_service_ports;bridge_port;x_input"
    TIMEOUT ${journey_timeout}
    ENVIRONMENT "ZL_FULL_STACK_LAUNCHER=${zl_full_stack_dir}/zolvex-launcher;ZL_FULL_STACK_WORK=${PROJECT_BINARY_DIR}/test-artifacts/full-stack;ZL_KEY_LISTENER=$<TARGET_FILE:zl-key-listener>")
endforeach()
