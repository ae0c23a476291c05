# The compiled-in page: every file of the built page folder, Brotli-compressed
# into generated C++ (zl::config::embedded_assets()), added to zl_config.
#   - ui/package.json present and ZL_BUILD_UI on: `npm ci && npm run build` on a
#     copy of ui/ inside the build folder, then that copy's dist/ is embedded;
#   - else ui/dist/index.html present: ui/dist is embedded as it is;
#   - else the small built-in page of tools/embed/fallback.
include(${PROJECT_SOURCE_DIR}/cmake/node_tools.cmake)
pkg_check_modules(EMBEDDEPS REQUIRED IMPORTED_TARGET libbrotlienc libcrypto)
add_executable(zl-embed-assets ${PROJECT_SOURCE_DIR}/tools/embed/embed_assets.cpp)
target_link_libraries(zl-embed-assets PRIVATE PkgConfig::EMBEDDEPS)

set(ui_dir ${PROJECT_SOURCE_DIR}/ui)
set(embedded_cpp ${PROJECT_BINARY_DIR}/generated/config/embedded_assets.cpp)
# Adding or removing ui/package.json or ui/dist re-runs the configuration.
file(GLOB ui_top CONFIGURE_DEPENDS ${ui_dir}/*)

set(page_work "")
set(page_stamp "")
if(ZL_BUILD_UI AND EXISTS ${ui_dir}/package.json)
  set(page_work ${PROJECT_BINARY_DIR}/ui-build)
  set(page_stamp ${PROJECT_BINARY_DIR}/ui-build.stamp)
  file(GLOB_RECURSE ui_sources CONFIGURE_DEPENDS
    ${ui_dir}/src/* ${ui_dir}/public/* ${ui_dir}/scripts/*
    ${ui_dir}/*.json ${ui_dir}/*.html ${ui_dir}/*.ts ${ui_dir}/*.js ${ui_dir}/*.mjs ${ui_dir}/.npmrc)
  list(FILTER ui_sources EXCLUDE REGEX "/(node_modules|dist)/")
  # The page's build settings; a changed host rewrites this file and so rebuilds the page.
  set(page_settings ${PROJECT_BINARY_DIR}/ui-build-settings.cmake)
  file(CONFIGURE OUTPUT ${page_settings} CONTENT [[
set(ENV{VITE_ZL_BACKEND_HOST} "@ZL_BACKEND_HOST@")
set(ENV{VITE_ZL_GAME_HOST} "@ZL_GAME_HOST@")
set(ENV{VITE_ZL_SITE_HOST} "@ZL_SITE_HOST@")
set(ENV{VITE_ZL_PLACEHOLDER_CDN_HOST} "@ZL_PLACEHOLDER_CDN_HOST@")
]] @ONLY)
  add_custom_command(OUTPUT ${page_stamp}
    COMMAND ${CMAKE_COMMAND} -DUI_SOURCE=${ui_dir} -DWORK=${page_work} -DSTAMP=${page_stamp}
            -DSETTINGS=${page_settings} -DNODE_BIN_DIR=${ZL_NODE_BIN_DIR}
            -P ${PROJECT_SOURCE_DIR}/tools/embed/build_page.cmake
    DEPENDS ${ui_sources} ${page_settings} ${PROJECT_SOURCE_DIR}/tools/embed/build_page.cmake
    COMMENT "Building the page (npm ci, npm run build)"
    USES_TERMINAL)
  set(page_dir ${page_work}/dist)
  set(page_deps ${page_stamp})
elseif(EXISTS ${ui_dir}/dist/index.html)
  set(page_dir ${ui_dir}/dist)
  file(GLOB_RECURSE page_deps CONFIGURE_DEPENDS ${page_dir}/*)
else()
  set(page_dir ${PROJECT_SOURCE_DIR}/tools/embed/fallback)
  file(GLOB_RECURSE page_deps CONFIGURE_DEPENDS ${page_dir}/*)
endif()

add_custom_command(OUTPUT ${embedded_cpp}
  COMMAND zl-embed-assets ${page_dir} ${embedded_cpp}
  DEPENDS zl-embed-assets ${page_deps}
  COMMENT "Embedding the page from ${page_dir}")
set_source_files_properties(${embedded_cpp} PROPERTIES GENERATED TRUE COMPILE_OPTIONS "-Wno-overlength-strings")
target_sources(zl_config PRIVATE ${embedded_cpp})

# What the full-stack launcher (cmake/full_stack_launcher.cmake) builds its own page from.
set(ZL_PAGE_WORK "${page_work}" CACHE INTERNAL "")
set(ZL_PAGE_STAMP "${page_stamp}" CACHE INTERNAL "")
set(ZL_PAGE_DIR "${page_dir}" CACHE INTERNAL "")
set(ZL_PAGE_DEPS "${page_deps}" CACHE INTERNAL "")
