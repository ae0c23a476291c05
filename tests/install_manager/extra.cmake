# The downloader's resume tests continue a paused download in a separate
# process: zl-download-child, next to the test binaries.
if(TARGET install_manager_tests)
  add_executable(zl-download-child ${CMAKE_CURRENT_LIST_DIR}/download_child_main.cpp)
  zl_link_modules(zl-download-child main)
  set_target_properties(zl-download-child PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  add_dependencies(install_manager_tests zl-download-child)
endif()
