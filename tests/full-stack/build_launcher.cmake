# Configures and builds the full-stack tests' launcher: the maker's hosts are the
# demo services' loopback origins (as scripts/run --demo builds it), and the
# test-only automation switch is compiled in. Never the shipped build.
#   cmake -DSOURCE_DIR=<repo> -DBUILD_DIR=<dir> -DPORTS_FILE=<tools/demo-services/ports.mjs>
#         [-DPAGE_WORK=<the suite's ui-build>] [-DNODE_BIN_DIR=<dir>] [-DSANITIZE=ON]
#         -P build_launcher.cmake
# SANITIZE builds it under AddressSanitizer and UBSan, as scripts/test --sanitize
# builds the suite.
# The page's packages are taken from the suite's own page build (PAGE_WORK, hard
# links) when its lock matches, so this build installs nothing from the network.
if(NODE_BIN_DIR)
  set(ENV{PATH} "${NODE_BIN_DIR}:$ENV{PATH}")
endif()

file(STRINGS ${PORTS_FILE} port_lines REGEX "^  [A-Za-z]+: [0-9]+,")
foreach(line IN LISTS port_lines)
  if(line MATCHES "^  ([A-Za-z]+): ([0-9]+),")
    set(port_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  endif()
endforeach()
foreach(name IN ITEMS backend gameHost site)
  if(NOT port_${name})
    message(FATAL_ERROR "${PORTS_FILE} names no ${name} port")
  endif()
endforeach()

set(work ${BUILD_DIR}/ui-build)
if(PAGE_WORK AND EXISTS ${PAGE_WORK}/node_modules AND EXISTS ${PAGE_WORK}/.zl-lock-installed)
  file(READ ${PAGE_WORK}/.zl-lock-installed page_lock)
  set(own_lock "")
  if(EXISTS ${work}/.zl-lock-installed)
    file(READ ${work}/.zl-lock-installed own_lock)
  endif()
  if(NOT own_lock STREQUAL page_lock OR NOT EXISTS ${work}/node_modules)
    file(REMOVE_RECURSE ${work}/node_modules)
    file(MAKE_DIRECTORY ${work})
    execute_process(COMMAND cp -al ${PAGE_WORK}/node_modules ${work}/node_modules RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "could not link the page's packages from ${PAGE_WORK} (${rc})")
    endif()
    file(WRITE ${work}/.zl-lock-installed "${page_lock}")
  endif()
endif()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "`${ARGN}` failed (${rc})")
  endif()
endfunction()

if(SANITIZE)
  set(sanitize ON)
else()
  set(sanitize OFF)
endif()
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -DZL_BUILD_TESTS=OFF -DZL_TEST_AUTOMATION=ON
  -DZL_BACKEND_HOST=http://127.0.0.1:${port_backend} -DZL_GAME_HOST=http://127.0.0.1:${port_gameHost}
  -DZL_SITE_HOST=http://127.0.0.1:${port_site} -DZL_CREATOR_BACKEND_BASE=http://127.0.0.1:${port_backend}
  -DZL_DEV_WORKSPACE_BRIDGE=OFF -DZL_SANITIZE=${sanitize})
if(DEFINED ENV{CMAKE_BUILD_PARALLEL_LEVEL})
  set(jobs $ENV{CMAKE_BUILD_PARALLEL_LEVEL})
else()
  cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
endif()
run(${CMAKE_COMMAND} --build ${BUILD_DIR} --target zolvex-launcher --parallel ${jobs})
