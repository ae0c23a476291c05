# The serving tests compress their fixture files with Brotli; the process
# tests start the real launcher and the fake event bridge.
if(TARGET shell_tests)
  pkg_check_modules(SHELL_TEST_DEPS REQUIRED IMPORTED_TARGET libbrotlienc)
  target_link_libraries(shell_tests PRIVATE PkgConfig::SHELL_TEST_DEPS)
  add_dependencies(shell_tests zolvex-launcher)
  if(TARGET zl-fake-event-bridge)
    add_dependencies(shell_tests zl-fake-event-bridge)
  endif()
endif()
