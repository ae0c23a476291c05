# The embedded-asset checks hash the plain bytes with OpenSSL.
if(TARGET config_tests)
  pkg_check_modules(CONFIG_TEST_DEPS REQUIRED IMPORTED_TARGET libcrypto)
  target_link_libraries(config_tests PRIVATE PkgConfig::CONFIG_TEST_DEPS)
endif()
