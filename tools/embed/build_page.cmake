# Builds the page from a copy of ui/ inside the build folder, so that nothing
# is written outside the build folder:
#   cmake -DUI_SOURCE=<ui> -DWORK=<dir> -DSTAMP=<file> [-DSETTINGS=<file>] [-DNODE_BIN_DIR=<dir>]
#         -P build_page.cmake
# SETTINGS sets the page's build settings (VITE_ZL_*_HOST, from the CMake cache
# variables ZL_BACKEND_HOST, ZL_GAME_HOST, ZL_SITE_HOST, ZL_PLACEHOLDER_CDN_HOST);
# without it the page takes the same defaults (ui/src/shared/config.ts).
#   cmake -DWORK=<dir> -DOUT_DIR=<dir> -DSTAMP=<file> -DSETTINGS=<file> [-DNODE_BIN_DIR=<dir>]
#         -P build_page.cmake
# builds the same page again with other settings into OUT_DIR, from a WORK that
# the first form has built: no copy, no install and no type check (the first
# build checked these very sources), only Vite.
if(DEFINED SETTINGS)
  include(${SETTINGS})
endif()
# NODE_BIN_DIR (when not empty) goes in front of PATH, so npm and the page's
# tools run on that Node.js.
if(NODE_BIN_DIR)
  set(ENV{PATH} "${NODE_BIN_DIR}:$ENV{PATH}")
endif()
if(DEFINED OUT_DIR)
  if(NOT EXISTS ${WORK}/node_modules)
    message(FATAL_ERROR "no installed page in ${WORK} to build again")
  endif()
  execute_process(COMMAND npx --no-install vite build --outDir ${OUT_DIR} --emptyOutDir
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "vite build into ${OUT_DIR} failed in ${WORK} (${rc})")
  endif()
  if(NOT EXISTS ${OUT_DIR}/index.html)
    message(FATAL_ERROR "the page build left no index.html in ${OUT_DIR}")
  endif()
  file(TOUCH ${STAMP})
  return()
endif()

file(MAKE_DIRECTORY ${WORK})
# The sources are copied afresh, so a file moved or removed in ui/ leaves nothing behind.
file(REMOVE_RECURSE ${WORK}/src ${WORK}/e2e ${WORK}/scripts)
file(COPY ${UI_SOURCE}/ DESTINATION ${WORK}
  PATTERN node_modules EXCLUDE
  PATTERN dist EXCLUDE
  PATTERN dist-e2e EXCLUDE
  PATTERN artifacts EXCLUDE
  PATTERN .vite EXCLUDE)
file(REMOVE_RECURSE ${WORK}/dist)

# npm ci only when the lock file changed since the last install.
file(SHA256 ${WORK}/package-lock.json lock_hash)
set(lock_stamp ${WORK}/.zl-lock-installed)
set(installed "")
if(EXISTS ${lock_stamp})
  file(READ ${lock_stamp} installed)
endif()
if(NOT installed STREQUAL lock_hash OR NOT EXISTS ${WORK}/node_modules)
  execute_process(COMMAND npm ci --no-audit --no-fund WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "npm ci failed in ${WORK} (${rc})")
  endif()
  file(WRITE ${lock_stamp} "${lock_hash}")
endif()

execute_process(COMMAND npm run build WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "npm run build failed in ${WORK} (${rc})")
endif()
if(NOT EXISTS ${WORK}/dist/index.html)
  message(FATAL_ERROR "the page build left no dist/index.html in ${WORK}")
endif()
file(TOUCH ${STAMP})
