# The full-stack journeys: WebKit's WebDriver (Debian's webkit2gtk-driver) drives
# the real launcher window against the demo services. The launcher under test is
# this build's second launcher, full-stack/zolvex-launcher (cmake/full_stack_launcher.cmake:
# the demo hosts and the test-only automation switch, under the sanitizers when this
# build has them); the fixture test full_stack_build holds it to that. One CTest test
# per tests/full-stack/*.test.mjs, named full_stack_<file>; screenshots land in
# test-artifacts/full-stack/.
include(${PROJECT_SOURCE_DIR}/cmake/node_tools.cmake)
find_program(ZL_FULL_STACK_NODE node HINTS ${ZL_NODE_BIN_DIR})
find_program(ZL_WEBDRIVER WebKitWebDriver)
if(NOT ZL_FULL_STACK_NODE OR NOT ZL_WEBDRIVER)
  message(STATUS "full-stack journeys skipped: node or WebKitWebDriver (webkit2gtk-driver) missing")
  return()
endif()

set(zl_full_stack_launcher $<TARGET_FILE:zolvex-launcher-full-stack>)
add_test(NAME full_stack_build
  COMMAND ${CMAKE_COMMAND} -DFULL_STACK_DIR=${zl_full_stack_dir} -DLAUNCHER=${zl_full_stack_launcher}
          -DPORTS_FILE=${PROJECT_SOURCE_DIR}/tools/demo-services/ports.mjs
          -DCHECK=${PROJECT_SOURCE_DIR}/tests/demo/check_shipped_page.cmake
          -P ${CMAKE_CURRENT_LIST_DIR}/check_launcher.cmake)
set_tests_properties(full_stack_build PROPERTIES FIXTURES_SETUP full_stack_launcher TIMEOUT 120)

# Every journey listens on the demo services' fixed ports (and the event bridge's),
# and drives one window on a display: each runs in a network namespace and on an Xvfb
# of its own, so they run beside the page's e2e files (one journey at a time, see below),
# or where those cannot be made here, one at a time on the shared display
# (cmake/test_isolation.cmake).
include(${PROJECT_SOURCE_DIR}/cmake/test_isolation.cmake)
zl_isolated(zl_journey_prefix zl_journey_locks NET DISPLAY LOCKS demo_service_ports bridge_port x_input)
file(GLOB zl_journeys CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.test.mjs)
foreach(journey IN LISTS zl_journeys)
  zl_node_test_file(${journey} full_stack_ 300 journey_test journey_timeout)
  add_test(NAME ${journey_test}
    COMMAND ${zl_journey_prefix} ${ZL_FULL_STACK_NODE} --test ${journey}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  # Its stated seconds as CTest's cost: the longer journeys start first in a fresh build folder.
  math(EXPR stated "${journey_timeout} / ${ZL_TEST_TIME_FACTOR}")
  set_tests_properties(${journey_test} PROPERTIES
    FIXTURES_REQUIRED full_stack_launcher
    TIMEOUT ${journey_timeout}
    COST ${stated}
    ENVIRONMENT "ZL_FULL_STACK_LAUNCHER=${zl_full_stack_launcher};ZL_FULL_STACK_WORK=${PROJECT_BINARY_DIR}/test-artifacts/full-stack;ZL_KEY_LISTENER=$<TARGET_FILE:zl-key-listener>")
  if(zl_journey_locks)
    set_tests_properties(${journey_test} PROPERTIES RESOURCE_LOCK "${zl_journey_locks}")
  else()
    # In namespaces of their own the journeys still run one at a time (beside the page's
    # e2e files): with several at once on a loaded machine, a journey's second launcher
    # start now and then never got past its first log line.
    set_tests_properties(${journey_test} PROPERTIES RESOURCE_LOCK full_stack_journey)
  endif()
endforeach()
