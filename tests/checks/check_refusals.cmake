# The source checks refuse what they are there to refuse: each case writes a
# small source tree (texts without semicolons: they are list items) (and module graph) under WORK, runs the check on it and
# expects it to fail with the given words. Run as
#   cmake -DREPO=<repo> -DWORK=<scratch folder> -P check_refusals.cmake

cmake_minimum_required(VERSION 3.25)

set(failures 0)

# write_tree(<case> <file>=<text> ...): a fresh tree for one case.
function(write_tree case)
  file(REMOVE_RECURSE ${WORK}/${case})
  foreach(entry IN LISTS ARGN)
    string(FIND "${entry}" "=" split)
    string(SUBSTRING "${entry}" 0 ${split} name)
    math(EXPR start "${split} + 1")
    string(SUBSTRING "${entry}" ${start} -1 text)
    file(WRITE ${WORK}/${case}/${name} "${text}\n")
  endforeach()
endfunction()

# A module graph as the build writes it, from the real floor table.
function(write_graph case)
  set(text "include(${REPO}/cmake/module_floors.cmake)\nset(ZL_MODULES")
  foreach(module IN LISTS ZL_FLOOR_ORDER)
    string(APPEND text " ${module}")
  endforeach()
  string(APPEND text ")\n")
  foreach(entry IN LISTS ARGN)  # "<module>:<dep>,<dep>"
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 module)
    list(GET parts 1 deps)
    string(REPLACE "," " " deps "${deps}")
    string(APPEND text "set(ZL_DEPS_${module} ${deps})\n")
  endforeach()
  file(WRITE ${WORK}/${case}/graph.cmake "${text}")
endfunction()

function(expect_refusal case script expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -DGRAPH=${WORK}/${case}/graph.cmake
                          -DSOURCE_DIR=${WORK}/${case}/src -P ${script}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(result EQUAL 0 OR NOT "${out}${err}" MATCHES "${expected}")
    message("${case}: expected a refusal matching \"${expected}\", got (exit ${result}):\n${out}${err}")
    math(EXPR failures "${failures} + 1")
    set(failures ${failures} PARENT_SCOPE)
  else()
    message("${case}: refused as expected")
  endif()
endfunction()

include(${REPO}/cmake/module_floors.cmake)
set(floors ${REPO}/cmake/check_module_includes.cmake)
set(file_io ${REPO}/cmake/check_file_io.cmake)

write_tree(sideways_deps
  "src/keystrokes/a.cpp=#include \"core/b.hpp\"\n#include \"creator_api/c.hpp\""
  "src/core/b.hpp=#pragma once")
write_graph(sideways_deps "keystrokes:core,creator_api" "core:")
expect_refusal(sideways_deps ${floors}
  "keystrokes DEPS creator_api: creator_api \\(floor 5\\) is beside it, not below keystrokes")

write_tree(upward_deps "src/core/a.cpp=#include \"commands/b.hpp\"")
write_graph(upward_deps "core:commands")
expect_refusal(upward_deps ${floors} "core DEPS commands: commands \\(floor 7\\) is above it")

write_tree(unused_deps "src/shell/a.cpp=#include \"config/b.hpp\"")
write_graph(unused_deps "shell:config,commands")
expect_refusal(unused_deps ${floors}
  "shell DEPS commands, but no file of shell includes anything of commands")

write_tree(undeclared_include "src/shell/a.cpp=#include \"launcher_update/b.hpp\"")
write_graph(undeclared_include "shell:")
expect_refusal(undeclared_include ${floors}
  "src/shell/a.cpp: includes \"launcher_update/b.hpp\", but shell DEPS only")

write_tree(file_io_outside_platform
  "src/core/a.cpp=auto* file = std::fopen(\"x\", \"wb\")"
  "src/platform/b.cpp=int fd = ::open(\"x\", 0)"
  "src/install_manager/c.cpp=zip_file_t* entry = zip_fopen_index(archive, 0, 0)")
write_graph(file_io_outside_platform)
expect_refusal(file_io_outside_platform ${file_io}
  "src/core/a.cpp: file I/O outside src/platform: auto\\* file = std::fopen.*  1 line\\(s\\) do file I/O")

write_tree(filesystem_changes_outside_platform
  "src/install_manager/a.cpp=std::filesystem::remove_all(folder, ignored)"
  "src/core/b.cpp=fs::create_directories(dir, ec)"
  "src/launcher_update/c.cpp=stdfs::rename(from, to)"
  "src/commands/d.cpp=if (fs::exists(path, ec) && fs::is_directory(path, ec)) return"
  "src/platform/e.cpp=fs::copy_symlink(from, to, error)")
write_graph(filesystem_changes_outside_platform)
expect_refusal(filesystem_changes_outside_platform ${file_io}
  "src/core/b.cpp: file I/O outside src/platform: fs::create_directories.*src/install_manager/a.cpp: file I/O outside src/platform: std::filesystem::remove_all.*src/launcher_update/c.cpp: file I/O outside src/platform: stdfs::rename.*  3 line\\(s\\) do file I/O")

write_tree(os_calls_outside_platform
  "src/main/a.cpp=int rc = pthread_create(&thread, &attr, run, nullptr)"
  "src/core/b.cpp=const char* proxy = std::getenv(\"NO_PROXY\")"
  "src/shell/c.cpp=const char* display = std::getenv(\"DISPLAY\")"
  "src/platform/d.cpp=const char* home = getenv(\"HOME\")")
write_graph(os_calls_outside_platform)
expect_refusal(os_calls_outside_platform ${file_io}
  "src/core/b.cpp: OS call outside src/platform and src/shell: const char\\* proxy = std::getenv.*src/main/a.cpp: OS call outside src/platform and src/shell: int rc = pthread_create.*2 line\\(s\\) make OS calls")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} check(s) did not refuse")
endif()
