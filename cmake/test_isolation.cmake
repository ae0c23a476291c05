# Tests that listen on fixed loopback ports (the page's fakes, the demo services, the
# event bridge's 127.0.0.1:21211) or drive a display's keyboard and focus run side by side
# when each can have a world of its own: scripts/isolated gives a command a network
# namespace (as root) and, where asked, an Xvfb of its own. Where that cannot be made here,
# such a test holds CTest resource locks instead and they run one at a time.
#   ZL_TEST_ISOLATION  AUTO: ask this machine at configure time; ON: always; OFF: the locks
set(ZL_TEST_ISOLATION AUTO CACHE STRING "Tests on fixed ports or a display in a world of their own: AUTO, ON or OFF")
set_property(CACHE ZL_TEST_ISOLATION PROPERTY STRINGS AUTO ON OFF)
set(ZL_ISOLATED ${PROJECT_SOURCE_DIR}/scripts/isolated)

# zl_isolation_available(<what> <var>): whether scripts/isolated can make <what>
# (net, display, or net;display) here; asked once per configure.
function(zl_isolation_available what var)
  string(REPLACE ";" "_" key "${what}")
  get_property(known GLOBAL PROPERTY zl_isolation_${key} SET)
  if(NOT known)
    if(ZL_TEST_ISOLATION STREQUAL "OFF")
      set(can OFF)
    elseif(ZL_TEST_ISOLATION STREQUAL "ON")
      set(can ON)
    else()
      set(flags "")
      foreach(part IN LISTS what)
        list(APPEND flags --${part})
      endforeach()
      execute_process(COMMAND ${ZL_ISOLATED} --probe ${flags} RESULT_VARIABLE rc
                      OUTPUT_QUIET ERROR_QUIET TIMEOUT 120)
      if(rc EQUAL 0)
        set(can ON)
      else()
        set(can OFF)
      endif()
      string(REPLACE "net" "a network namespace" shown "${what}")
      string(REPLACE "display" "an X display" shown "${shown}")
      string(REPLACE ";" " and " shown "${shown}")
      if(can)
        message(STATUS "Tests that need ${shown} of their own get them (scripts/isolated)")
      else()
        message(STATUS "Tests that need ${shown} of their own hold resource locks instead: scripts/isolated cannot make them here")
      endif()
    endif()
    set_property(GLOBAL PROPERTY zl_isolation_${key} ${can})
  endif()
  get_property(can GLOBAL PROPERTY zl_isolation_${key})
  set(${var} ${can} PARENT_SCOPE)
endfunction()

# zl_isolated(<prefix var> <locks var> [NET] [DISPLAY] LOCKS <lock>...): how to run a test
# that needs the loopback ports (NET) and/or the display (DISPLAY) named by its LOCKS: the
# command prefix that gives it a world of its own and no CTest lock where that can be made
# here, else no prefix and the locks. The prefix's own fallback, should the world not come
# up at run time, holds the same names as file locks.
function(zl_isolated prefix_var locks_var)
  cmake_parse_arguments(ARG "NET;DISPLAY" "" "LOCKS" ${ARGN})
  set(what "")
  if(ARG_NET)
    list(APPEND what net)
  endif()
  if(ARG_DISPLAY)
    list(APPEND what display)
  endif()
  zl_isolation_available("${what}" can)
  if(NOT can)
    set(${prefix_var} "" PARENT_SCOPE)
    set(${locks_var} "${ARG_LOCKS}" PARENT_SCOPE)
    return()
  endif()
  set(prefix ${ZL_ISOLATED})
  foreach(part IN LISTS what)
    list(APPEND prefix --${part})
  endforeach()
  foreach(lock IN LISTS ARG_LOCKS)
    list(APPEND prefix --lock ${lock})
  endforeach()
  list(APPEND prefix --)
  set(${prefix_var} "${prefix}" PARENT_SCOPE)
  set(${locks_var} "" PARENT_SCOPE)
endfunction()
