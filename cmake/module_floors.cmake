# The floors of the native modules, lowest first: the one place where they
# are written. A module may use (DEPS, #include) only modules of a lower
# floor; never one beside it on its own floor, never one above. The build
# adds the modules in this order, and the include check
# (check_module_includes.cmake) holds every DEPS list and every #include to
# it.
set(ZL_FLOORS
  "model"
  "platform"
  "config"
  "core"
  "install_manager keystrokes creator_api bridge_manager"
  "launcher_update"
  "commands"
  "shell"
  "main")

# Sets ZL_FLOOR_<module> (1 for the lowest floor) and ZL_FLOOR_ORDER, every
# module lowest floor first.
set(ZL_FLOOR_ORDER "")
set(floor_number 0)
foreach(floor IN LISTS ZL_FLOORS)
  math(EXPR floor_number "${floor_number} + 1")
  string(REPLACE " " ";" floor_modules "${floor}")
  foreach(module IN LISTS floor_modules)
    set(ZL_FLOOR_${module} ${floor_number})
    list(APPEND ZL_FLOOR_ORDER ${module})
  endforeach()
endforeach()
unset(floor_number)
unset(floor_modules)
