# Tests that need a separate process, built next to the test binaries:
# zl-download-child continues a paused download (the resume tests), and
# zl-install-child runs installs that the kill soak ends at random moments.
if(TARGET install_manager_tests)
  foreach(child IN ITEMS download install)
    add_executable(zl-${child}-child ${CMAKE_CURRENT_LIST_DIR}/${child}_child_main.cpp)
    zl_link_modules(zl-${child}-child install_manager)
    set_target_properties(zl-${child}-child PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    add_dependencies(install_manager_tests zl-${child}-child)
  endforeach()
endif()
