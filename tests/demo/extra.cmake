# The build under test is the shipped configuration: it carries no demo origin
# and no automation switch (only the full-stack launcher in full-stack/ has them,
# which the test full_stack_build holds to this very check).
add_test(NAME shipped_build_has_no_demo_origin
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
          -DPORTS_FILE=${PROJECT_SOURCE_DIR}/tools/demo-services/ports.mjs
          -DLAUNCHER=$<TARGET_FILE:zolvex-launcher>
          -P ${CMAKE_CURRENT_LIST_DIR}/check_shipped_page.cmake)

# The demo services of scripts/run --demo, tested on free ports (no resource lock).
find_program(ZL_DEMO_NODE node)
if(NOT ZL_DEMO_NODE)
  message(STATUS "demo-services test skipped: node missing")
  return()
endif()
add_test(NAME demo_services
  COMMAND ${ZL_DEMO_NODE} --test ${PROJECT_SOURCE_DIR}/tools/demo-services/demo-services.test.mjs
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(demo_services PROPERTIES TIMEOUT 360)
