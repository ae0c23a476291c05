# The serving tests compress their fixture files with Brotli.
if(TARGET shell_tests)
  pkg_check_modules(SHELL_TEST_DEPS REQUIRED IMPORTED_TARGET libbrotlienc)
  target_link_libraries(shell_tests PRIVATE PkgConfig::SHELL_TEST_DEPS)
endif()
