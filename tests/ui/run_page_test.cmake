# Runs one of the page's test steps with node:
#   cmake -DMODE=deps|unit|imports|lint|e2e-build|e2e|command_map|answer_contract [-DTEST=<file>.test.mjs]
#         [-DSHARD=<i>/<n>] -DBUILD_COPY=<dir> -DSOURCE=<dir> -DARTIFACTS=<dir> [-DNODE_BIN_DIR=<dir>]
#         -P run_page_test.cmake
# It uses the copy of ui/ that the build installed and built (BUILD_COPY) when that
# has its node_modules, else ui/ itself, installing it with `npm ci` when needed.
# The build's page build type-checked the copy (tsc -p .), so over the copy no step
# runs tsc again; over ui/ itself the e2e build and the command map still do.
# Nothing is downloaded but the locked npm packages; the browser is Debian's chromium.
#   deps       npm ci when node_modules is missing
#   unit       Vitest, one shard (SHARD, Vitest's --shard) of the test files
#   imports    the floors of the page (dependency-cruiser, .dependency-cruiser.cjs)
#   lint       ESLint over src/ (eslint.config.js)
#   e2e-build  the e2e build (dist-e2e/: the page and the harness, hosts on the loopback fakes)
#   e2e        one e2e/<TEST> file under node --test against that build
#   command_map      the command map against the table COMMAND_TABLE_TOOL prints
#   answer_contract  the answer schemas against the samples ANSWER_SAMPLES_TOOL prints
if(EXISTS ${BUILD_COPY}/node_modules AND EXISTS ${BUILD_COPY}/package.json)
  set(dir ${BUILD_COPY})
  set(type_checked ON)
else()
  set(dir ${SOURCE})
  set(type_checked OFF)
endif()
set(ENV{PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD} 1)
# The Node.js that scripts/install-deps installed when the system's is too old.
if(NODE_BIN_DIR)
  set(ENV{PATH} "${NODE_BIN_DIR}:$ENV{PATH}")
endif()

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${dir} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "`${ARGN}` failed in ${dir} (${rc})")
  endif()
endfunction()

if(MODE STREQUAL "deps")
  if(NOT EXISTS ${dir}/node_modules)
    run(npm ci --no-audit --no-fund)
  endif()
elseif(MODE STREQUAL "unit")
  # CTest runs the shards side by side: one worker each. A case's own limit is raised
  # from Vitest's 5 s, which a loaded two-core machine can exceed on a correct case.
  run(npx --no-install vitest run --shard=${SHARD} --maxWorkers=1 --testTimeout=60000 --hookTimeout=60000)
elseif(MODE STREQUAL "imports")
  run(npm run check:imports)
elseif(MODE STREQUAL "lint")
  run(npm run lint)
elseif(MODE STREQUAL "e2e-build")
  if(type_checked)
    run(npx --no-install vite build --mode e2e)
  else()
    run(npm run build:e2e)
  endif()
elseif(MODE STREQUAL "e2e")
  if(NOT EXISTS ${dir}/dist-e2e/index.html)
    message(FATAL_ERROR "no e2e build in ${dir}/dist-e2e (the test ui_e2e_build makes it)")
  endif()
  if(NOT DEFINED ENV{CHROMIUM})
    set(ENV{CHROMIUM} /usr/bin/chromium)
  endif()
  set(ENV{ZL_UI_ARTIFACTS} ${ARTIFACTS})
  run(node --test e2e/${TEST})
elseif(MODE STREQUAL "command_map")
  execute_process(COMMAND ${COMMAND_TABLE_TOOL} OUTPUT_FILE ${COMMAND_TABLE_JSON} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${COMMAND_TABLE_TOOL} failed (${rc})")
  endif()
  set(ENV{ZL_COMMAND_TABLE_JSON} ${COMMAND_TABLE_JSON})
  if(NOT type_checked)
    run(npx tsc -p . --noEmit)
  endif()
  run(npx vitest run src/native/commandTable.test.ts)
elseif(MODE STREQUAL "answer_contract")
  execute_process(COMMAND ${ANSWER_SAMPLES_TOOL} OUTPUT_FILE ${ANSWER_SAMPLES_JSON} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ANSWER_SAMPLES_TOOL} failed (${rc})")
  endif()
  set(ENV{ZL_ANSWER_SAMPLES_JSON} ${ANSWER_SAMPLES_JSON})
  run(npx vitest run src/native/commandAnswers.test.ts)
else()
  message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
