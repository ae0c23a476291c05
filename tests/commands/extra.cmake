# The harness tests run the zolvex-invoke tool.
if(TARGET commands_tests AND TARGET zolvex-invoke)
  add_dependencies(commands_tests zolvex-invoke)
endif()
