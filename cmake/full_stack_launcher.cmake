# The full-stack launcher, full-stack/zolvex-launcher in this build folder (target
# zolvex-launcher-full-stack): the launcher that the full-stack journeys drive and
# that scripts/run --demo starts. It differs from the shipped launcher only in its
# build settings: the maker's hosts and the creator backend are the demo services'
# loopback origins (tools/demo-services/ports.mjs), the development-workspace start
# of the event bridge is off, and the test-only automation switch ("--automation")
# is compiled in.
#
# It links the very module libraries of the shipped launcher. Only the files that
# read those settings compile again, with its values, into the object library
# zl_full_stack_settings; their objects come first on the link line, so the linker
# takes their definitions and never pulls the libraries' copies of the same files
# (a file that read a setting and is missing below would stay the shipped one, and
# shipped_build_has_no_demo_origin's counterpart full_stack_build would say so).
# Its page is the same page built again by Vite with the demo hosts. Nothing of it
# enters the shipped launcher, the tests' binaries or the shipped page.
set(zl_full_stack_dir ${PROJECT_BINARY_DIR}/full-stack)
set(zl_demo_ports ${PROJECT_SOURCE_DIR}/tools/demo-services/ports.mjs)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zl_demo_ports})
file(STRINGS ${zl_demo_ports} zl_demo_port_lines REGEX "^  [A-Za-z]+: [0-9]+,")
foreach(line IN LISTS zl_demo_port_lines)
  if(line MATCHES "^  ([A-Za-z]+): ([0-9]+),")
    set(zl_demo_port_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  endif()
endforeach()
foreach(name IN ITEMS backend gameHost site)
  if(NOT zl_demo_port_${name})
    message(FATAL_ERROR "${zl_demo_ports} names no ${name} port")
  endif()
endforeach()

# The settings files of this launcher, written in a function so that its host
# values shadow the cache's for configure_file only.
function(zl_write_full_stack_settings)
  set(ZL_GAME_HOST http://127.0.0.1:${zl_demo_port_gameHost})
  set(ZL_BACKEND_HOST http://127.0.0.1:${zl_demo_port_backend})
  set(ZL_SITE_HOST http://127.0.0.1:${zl_demo_port_site})
  set(ZL_DEV_SERVER_BOOL false)
  configure_file(${PROJECT_SOURCE_DIR}/src/config/build_settings.hpp.in
    ${zl_full_stack_dir}/generated/config/build_settings.hpp @ONLY)
  file(CONFIGURE OUTPUT ${zl_full_stack_dir}/ui-build-settings.cmake CONTENT [[
set(ENV{VITE_ZL_BACKEND_HOST} "@ZL_BACKEND_HOST@")
set(ENV{VITE_ZL_GAME_HOST} "@ZL_GAME_HOST@")
set(ENV{VITE_ZL_SITE_HOST} "@ZL_SITE_HOST@")
set(ENV{VITE_ZL_PLACEHOLDER_CDN_HOST} "@ZL_PLACEHOLDER_CDN_HOST@")
]] @ONLY)
endfunction()
zl_write_full_stack_settings()

# Its page: Vite again over the shipped page's installed and type-checked copy.
set(zl_full_stack_assets ${zl_full_stack_dir}/generated/config/embedded_assets.cpp)
if(ZL_PAGE_STAMP)
  set(zl_full_stack_page ${zl_full_stack_dir}/page)
  set(zl_full_stack_page_stamp ${zl_full_stack_dir}/page.stamp)
  add_custom_command(OUTPUT ${zl_full_stack_page_stamp}
    COMMAND ${CMAKE_COMMAND} -DWORK=${ZL_PAGE_WORK} -DOUT_DIR=${zl_full_stack_page}
            -DSTAMP=${zl_full_stack_page_stamp} -DSETTINGS=${zl_full_stack_dir}/ui-build-settings.cmake
            -DNODE_BIN_DIR=${ZL_NODE_BIN_DIR} -P ${PROJECT_SOURCE_DIR}/tools/embed/build_page.cmake
    DEPENDS ${ZL_PAGE_STAMP} ${zl_full_stack_dir}/ui-build-settings.cmake
            ${PROJECT_SOURCE_DIR}/tools/embed/build_page.cmake
    COMMENT "Building the full-stack launcher's page (vite build, demo hosts)"
    USES_TERMINAL)
  set(zl_full_stack_page_deps ${zl_full_stack_page_stamp})
else()
  # No page build in this folder: the same page as the shipped launcher's.
  set(zl_full_stack_page ${ZL_PAGE_DIR})
  set(zl_full_stack_page_deps ${ZL_PAGE_DEPS})
endif()
add_custom_command(OUTPUT ${zl_full_stack_assets}
  COMMAND zl-embed-assets ${zl_full_stack_page} ${zl_full_stack_assets}
  DEPENDS zl-embed-assets ${zl_full_stack_page_deps}
  COMMENT "Embedding the full-stack launcher's page from ${zl_full_stack_page}")
set_source_files_properties(${zl_full_stack_assets} PROPERTIES GENERATED TRUE
  COMPILE_OPTIONS "-Wno-overlength-strings")

add_library(zl_full_stack_settings OBJECT
  ${PROJECT_SOURCE_DIR}/src/config/app_config.cpp
  ${zl_full_stack_assets}
  ${PROJECT_SOURCE_DIR}/src/creator_api/backend_address.cpp
  ${PROJECT_SOURCE_DIR}/src/bridge_manager/dev_workspace.cpp
  ${PROJECT_SOURCE_DIR}/src/shell/wk.automation.cpp)
# Its own build_settings.hpp comes before the shipped one.
target_include_directories(zl_full_stack_settings BEFORE PRIVATE ${zl_full_stack_dir}/generated)
# The modules' include folders and compile flags (GTK and WebKit for the shell's file).
target_link_libraries(zl_full_stack_settings PRIVATE zl_main)
target_compile_definitions(zl_full_stack_settings PRIVATE
  ZL_TEST_AUTOMATION=1 ZL_DEV_WORKSPACE_BRIDGE=0
  "ZL_CREATOR_BACKEND_BASE=\"http://127.0.0.1:${zl_demo_port_backend}\"")

add_executable(zolvex-launcher-full-stack src/main/entry/launcher_main.cpp
  $<TARGET_OBJECTS:zl_full_stack_settings>)
zl_link_modules(zolvex-launcher-full-stack main)
set_target_properties(zolvex-launcher-full-stack PROPERTIES
  OUTPUT_NAME zolvex-launcher RUNTIME_OUTPUT_DIRECTORY ${zl_full_stack_dir})
# Built with the tests (the journeys need it), else only when asked for (scripts/run --demo).
if(NOT ZL_BUILD_TESTS)
  set_target_properties(zolvex-launcher-full-stack zl_full_stack_settings PROPERTIES EXCLUDE_FROM_ALL ON)
endif()
