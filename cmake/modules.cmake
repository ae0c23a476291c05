# Helpers shared by the module folders and the tests.

set(ZL_MODULE_TARGETS "" CACHE INTERNAL "")

# zl_module(<name> [LIBS ...]) builds src/<name>/*.cpp (not subfolders) into
# the static library zl_<name>.
function(zl_module name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(zl_${name} STATIC ${sources})
  target_include_directories(zl_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(zl_${name} PUBLIC Threads::Threads ${ARG_LIBS})
  set(ZL_MODULE_TARGETS ${ZL_MODULE_TARGETS} zl_${name} CACHE INTERNAL "")
endfunction()

# Links every module library into a target, in one rescanned group so that
# modules may call each other in any direction.
function(zl_link_all_modules target)
  target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${ZL_MODULE_TARGETS}>")
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
endfunction()
