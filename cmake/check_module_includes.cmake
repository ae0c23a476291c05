# The include check: every quoted #include under src/ that names a module
# ("<module>/<header>") must name the including module itself or one that its
# DEPS reach. Run as
#   cmake -DGRAPH=<build>/module_graph.cmake -DSOURCE_DIR=<repo>/src -P check_module_includes.cmake
# Prints each include that leaves the graph and fails when there is one.

cmake_minimum_required(VERSION 3.25)
include(${GRAPH})

set(violations 0)
foreach(module IN LISTS ZL_MODULES)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${module}/*.cpp ${SOURCE_DIR}/${module}/*.hpp
       ${SOURCE_DIR}/${module}/*.inl ${SOURCE_DIR}/${module}/*.h ${SOURCE_DIR}/${module}/*.in)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/([^\"]*)\".*" "\\1;\\2"
                           parts "${line}")
      list(GET parts 0 target)
      list(GET parts 1 header)
      if(NOT target IN_LIST ZL_MODULES)
        continue()  # not a module: a system or generated folder
      endif()
      if(NOT target IN_LIST ZL_MAY_INCLUDE_${module})
        file(RELATIVE_PATH shown ${SOURCE_DIR}/.. ${file})
        list(JOIN ZL_MAY_INCLUDE_${module} ", " allowed)
        message("${shown}: includes \"${target}/${header}\", but ${module} may use only: ${allowed}")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) leave the module graph")
endif()
message("every include under src/ stays inside the module graph")
