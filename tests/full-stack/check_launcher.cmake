# The full-stack launcher is the demo build: the check of the shipped build
# (tests/demo/check_shipped_page.cmake) refuses it for each of the things that make
# it so, its demo origins (settings, page, binary) and its automation switch. This
# proves the launcher under test is the one the journeys need, and that the check
# still fails on either fault in a binary.
#   cmake -DFULL_STACK_DIR=<build/full-stack> -DPORTS_FILE=<tools/demo-services/ports.mjs>
#         -DLAUNCHER=<its program> -DCHECK=<check_shipped_page.cmake> -P check_launcher.cmake
if(NOT EXISTS ${LAUNCHER})
  message(FATAL_ERROR "no full-stack launcher at ${LAUNCHER}: build the target zolvex-launcher-full-stack")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${FULL_STACK_DIR} -DPAGE_DIR=${FULL_STACK_DIR}/page
                        -DPORTS_FILE=${PORTS_FILE} -DLAUNCHER=${LAUNCHER} -P ${CHECK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc EQUAL 0)
  message(FATAL_ERROR "the shipped build's check passed the full-stack launcher:\n${out}")
endif()
set(expected_faults
    "build_settings.hpp names the demo origin"
    "zolvex-launcher names the demo origin"
    "zolvex-launcher carries the test-only automation switch")
# Built here only from the page's sources (else it is the shipped launcher's page).
if(EXISTS ${FULL_STACK_DIR}/page)
  list(APPEND expected_faults "ui-build-settings.cmake names the demo origin"
       "page/[^ ]*\\.js names the demo origin")
endif()
set(missing "")
foreach(expected IN LISTS expected_faults)
  if(NOT out MATCHES "${expected}")
    list(APPEND missing "${expected}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "the check did not find in the full-stack launcher: ${missing}\n${out}")
endif()
message(STATUS "the full-stack launcher carries the demo origins and the automation switch")
