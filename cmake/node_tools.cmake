# Node.js for the page's build and tests: the one scripts/install-deps puts
# into <build folder>/node when the system's is older than 20.19, else
# whatever node is on PATH (ZL_NODE_BIN_DIR stays empty).
set(ZL_NODE_BIN_DIR "")
if(EXISTS ${PROJECT_BINARY_DIR}/node/node_modules/.bin/node)
  set(ZL_NODE_BIN_DIR ${PROJECT_BINARY_DIR}/node/node_modules/.bin)
endif()
