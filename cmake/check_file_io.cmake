# The file I/O check: no file is opened, read or written outside src/platform,
# so every file the launcher touches goes through the platform's file
# operations (no link followed, no pipe waited on, a fault double for tests).
# Run as
#   cmake -DSOURCE_DIR=<repo>/src -P check_file_io.cmake
# It names each line under src/ (src/platform aside) that uses fopen, fwrite,
# an ifstream, ofstream or fstream, ::open( or ::write(, or a std::filesystem
# call that changes the disk (remove, rename, create_directories, copy_file,
# permissions, ..., through std::filesystem:: or a namespace alias ending in
# fs), and fails when there is one: FileOps does those jobs. libzip's own
# calls (zip_fopen_index, ...) are not these names.
# It also names each line outside src/platform and src/shell that starts a
# thread with pthread_create or reads a variable with getenv.

cmake_minimum_required(VERSION 3.25)

set(word_start "(^|[^A-Za-z0-9_])")
set(patterns
  "${word_start}fopen[ \t]*\\("
  "${word_start}fwrite[ \t]*\\("
  "${word_start}[io]?fstream([^A-Za-z0-9_]|$)"
  "::open[ \t]*\\("
  "::write[ \t]*\\("
  "${word_start}(std::)?(filesystem|[A-Za-z_]*fs)::(remove|remove_all|rename|copy|copy_file|copy_symlink|create_directory|create_directories|create_hard_link|create_symlink|create_directory_symlink|permissions|resize_file)[ \t]*\\(")

set(found 0)
file(GLOB_RECURSE files ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.hpp ${SOURCE_DIR}/*.inl
     ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.in)
foreach(file IN LISTS files)
  file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
  if(relative MATCHES "^platform/")
    continue()
  endif()
  foreach(pattern IN LISTS patterns)
    file(STRINGS ${file} lines REGEX "${pattern}")
    foreach(line IN LISTS lines)
      string(STRIP "${line}" shown)
      message("src/${relative}: file I/O outside src/platform: ${shown}")
      math(EXPR found "${found} + 1")
    endforeach()
  endforeach()
endforeach()

# Threads and the environment are the operating system's too: outside
# src/platform and the GTK shell they go through platform/sized_thread.hpp
# and platform/environment.hpp.
set(os_patterns
  "${word_start}pthread_create[ \t]*\\("
  "${word_start}getenv[ \t]*\\(")
set(os_found 0)
foreach(file IN LISTS files)
  file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
  if(relative MATCHES "^(platform|shell)/")
    continue()
  endif()
  foreach(pattern IN LISTS os_patterns)
    file(STRINGS ${file} lines REGEX "${pattern}")
    foreach(line IN LISTS lines)
      string(STRIP "${line}" shown)
      message("src/${relative}: OS call outside src/platform and src/shell: ${shown}")
      math(EXPR os_found "${os_found} + 1")
    endforeach()
  endforeach()
endforeach()

if(found GREATER 0)
  message(FATAL_ERROR "${found} line(s) do file I/O outside src/platform; use platform/file_ops.hpp")
endif()
if(os_found GREATER 0)
  message(FATAL_ERROR "${os_found} line(s) make OS calls outside src/platform and src/shell; "
                      "use platform/sized_thread.hpp and platform/environment.hpp")
endif()
message("no file I/O under src/ outside src/platform")
