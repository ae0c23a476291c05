# The bridge tests run in a copy of the launcher's layout: the test binary,
# a copy of zolvex-invoke and the fake event bridge (as zolvex-event-bridge)
# side by side in bridge_layout/, so the sidecar lookup beside the running
# executable finds the fake.
add_executable(zl-fake-event-bridge ${PROJECT_SOURCE_DIR}/tests/support/fake_bridge/fake_bridge_main.cpp)
target_link_libraries(zl-fake-event-bridge PRIVATE Threads::Threads)
set(zl_bridge_layout ${CMAKE_CURRENT_BINARY_DIR}/bridge_layout)
set_target_properties(zl-fake-event-bridge PROPERTIES
  OUTPUT_NAME zolvex-event-bridge RUNTIME_OUTPUT_DIRECTORY ${zl_bridge_layout})

if(TARGET bridge_manager_tests)
  set_target_properties(bridge_manager_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${zl_bridge_layout})
  add_dependencies(bridge_manager_tests zl-fake-event-bridge)
  if(TARGET zolvex-invoke)
    add_custom_target(zl-bridge-layout-invoke
      COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:zolvex-invoke> ${zl_bridge_layout}/zolvex-invoke
      DEPENDS zolvex-invoke
      COMMENT "Copying zolvex-invoke into the bridge test layout")
    add_dependencies(bridge_manager_tests zl-bridge-layout-invoke)
  endif()
endif()
