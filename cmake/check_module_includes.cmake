# The floor check over the module graph. Run as
#   cmake -DGRAPH=<build>/module_graph.cmake -DSOURCE_DIR=<repo>/src -P check_module_includes.cmake
# It refuses, naming module, file and header:
# - a module without a floor in the floor table (module_floors.cmake);
# - a DEPS entry that is not on a lower floor (beside the module or above it);
# - a quoted #include "<module>/<header>" of a module that is neither the
#   including module itself nor one of its DEPS;
# - a DEPS entry that no file of the module includes.
# So the declared graph is the used one, and it goes down the floors only.

cmake_minimum_required(VERSION 3.25)
include(${GRAPH})

set(violations 0)
macro(refuse text)
  message("${text}")
  math(EXPR violations "${violations} + 1")
endmacro()

foreach(module IN LISTS ZL_MODULES)
  if("${ZL_FLOOR_${module}}" STREQUAL "")
    refuse("${module} has no floor in cmake/module_floors.cmake")
    continue()
  endif()
  foreach(dep IN LISTS ZL_DEPS_${module})
    if("${ZL_FLOOR_${dep}}" STREQUAL "")
      continue()  # refused as a module without a floor
    endif()
    if(NOT ZL_FLOOR_${dep} LESS ZL_FLOOR_${module})
      if(ZL_FLOOR_${dep} EQUAL ZL_FLOOR_${module})
        set(direction "beside it")
      else()
        set(direction "above it")
      endif()
      refuse("${module} DEPS ${dep}: ${dep} (floor ${ZL_FLOOR_${dep}}) is ${direction}, not below ${module} (floor ${ZL_FLOOR_${module}})")
    endif()
  endforeach()

  set(used "")
  file(GLOB_RECURSE files ${SOURCE_DIR}/${module}/*.cpp ${SOURCE_DIR}/${module}/*.hpp
       ${SOURCE_DIR}/${module}/*.inl ${SOURCE_DIR}/${module}/*.h ${SOURCE_DIR}/${module}/*.in)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/([^\"]*)\".*" "\\1;\\2"
                           parts "${line}")
      list(GET parts 0 target)
      list(GET parts 1 header)
      if(NOT target IN_LIST ZL_MODULES OR target STREQUAL module)
        continue()  # not a module (a system or generated folder), or the module itself
      endif()
      list(APPEND used ${target})
      if(NOT target IN_LIST ZL_DEPS_${module})
        file(RELATIVE_PATH shown ${SOURCE_DIR}/.. ${file})
        list(JOIN ZL_DEPS_${module} ", " declared)
        refuse("${shown}: includes \"${target}/${header}\", but ${module} DEPS only: ${declared}")
      endif()
    endforeach()
  endforeach()

  foreach(dep IN LISTS ZL_DEPS_${module})
    if(NOT dep IN_LIST used)
      refuse("${module} DEPS ${dep}, but no file of ${module} includes anything of ${dep}")
    endif()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} refusal(s): the module graph must go down the floors and be used as declared")
endif()
message("every DEPS and #include under src/ goes down the floors, and every DEPS is used")
