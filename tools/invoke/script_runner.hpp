#pragma once
// Runs a harness script: one command per line.
//   <command> [<json-args>]        run it and wait for its answer
//   spawn <command> [<json-args>]  start it without waiting (an inline
//                                  command still runs to its end first)
//   sleep <ms>                     pause the script
//   wait                           wait for every spawned command
// Blank lines and lines starting with "#" are skipped. At the end the
// script waits for every spawned command.

#include <string_view>

#include "call_runner.hpp"

namespace zl::invoke {

// Runs the script text. Answers false, after printing
// "error script line N: <reason>", when a line cannot be run.
bool run_script(std::string_view script, CallRunner& runner);

}  // namespace zl::invoke
