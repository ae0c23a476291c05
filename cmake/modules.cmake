# Helpers shared by the module folders and the tests.

set(ZL_MODULES "" CACHE INTERNAL "")

# zl_module(<name> [DEPS <module>...] [LIBS <library>...]) builds
# src/<name>/*.cpp (not subfolders) into the static library zl_<name>.
# DEPS names the modules of lower floors that this one uses; this call is the
# one place where the module graph is written. The library links them (and
# through them what they use), and the include check allows exactly them and
# what they use in turn.
function(zl_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(zl_${name} STATIC ${sources})
  target_include_directories(zl_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
  list(TRANSFORM ARG_DEPS PREPEND zl_ OUTPUT_VARIABLE dep_targets)
  target_link_libraries(zl_${name} PUBLIC ${dep_targets} Threads::Threads ${ARG_LIBS})
  set(ZL_MODULES ${ZL_MODULES} ${name} CACHE INTERNAL "")
  set(ZL_MODULE_DEPS_${name} ${ARG_DEPS} CACHE INTERNAL "")
endfunction()

# Links a target with the given modules (and everything they use).
function(zl_link_modules target)
  list(TRANSFORM ARGN PREPEND zl_ OUTPUT_VARIABLE module_targets)
  target_link_libraries(${target} PRIVATE ${module_targets})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
endfunction()

# The modules `name` may use: itself and everything its DEPS reach. Fails the
# configuration on an unknown module or a cycle.
function(zl_module_reach name out_var)
  set(reach ${name})
  set(pending ${ZL_MODULE_DEPS_${name}})
  while(pending)
    list(POP_FRONT pending dep)
    if(dep STREQUAL name)
      message(FATAL_ERROR "module graph: ${name} depends on itself through its DEPS")
    endif()
    if(NOT dep IN_LIST ZL_MODULES)
      message(FATAL_ERROR "module graph: ${name} reaches the unknown module ${dep}")
    endif()
    if(NOT dep IN_LIST reach)
      list(APPEND reach ${dep})
      list(APPEND pending ${ZL_MODULE_DEPS_${dep}})
    endif()
  endwhile()
  set(${out_var} ${reach} PARENT_SCOPE)
endfunction()

# Writes the module graph for the include check: for each module, its floor,
# its declared DEPS and the modules it may include.
function(zl_write_module_graph file)
  set(text "# Generated from the zl_module(... DEPS ...) calls; do not edit.\n")
  string(APPEND text "set(ZL_MODULES ${ZL_MODULES})\n")
  foreach(module IN LISTS ZL_MODULES)
    zl_module_reach(${module} reach)
    string(APPEND text "set(ZL_FLOOR_${module} ${ZL_FLOOR_${module}})\n")
    string(APPEND text "set(ZL_DEPS_${module} ${ZL_MODULE_DEPS_${module}})\n")
    string(APPEND text "set(ZL_MAY_INCLUDE_${module} ${reach})\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()
