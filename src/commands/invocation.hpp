#pragma once
// One call of a command as the shell hands it to the dispatcher.

#include <cstdlib>
#include <functional>
#include <string>

#include "commands/answer.hpp"
#include "model/invoke_args.hpp"

namespace zl::commands {

// What the application that owns the calling window offers to commands
// (never taken from the payload). The shell fills it; the harness and tests
// fill what they need. Safe to copy and to call from any thread.
struct AppHandle {
  // Asks the event loop to end the application with this exit code.
  std::function<void(int exit_code)> exit_application;

  // Ends the application through exit_application; when none is set the
  // request cannot be delivered, so the process ends at once with the code.
  void exit(int exit_code) const {
    if (exit_application) {
      exit_application(exit_code);
    } else {
      std::exit(exit_code);
    }
  }
};

// Answers the page's call, exactly once: compact JSON text (the call
// succeeds) or an error sentence (the call fails with it as a JSON string).
// May be called from any thread.
using Responder = std::function<void(Answer answer)>;

struct Invocation {
  std::string command;  // compared byte for byte with the command names
  InvokeArgs args;      // the JSON arguments, or a raw-bytes payload
  AppHandle app;
  Responder respond;
};

}  // namespace zl::commands
