#pragma once
// A process launcher for the update tests: records each program it is asked
// to start together with the bytes that program holds at that moment (read
// from its sealed image when it is started by descriptor), and
// first runs `before_start`, standing for another process of the same user
// acting just as the installer is started. Programs that are run to their
// end (the minisign tool of the key fixture) go to the launcher that was in
// place when the recorder was made. Install it with
// ScopedOverride<ProcessLauncher>.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "launcher_update/minisign_fixture.hpp"
#include "platform/process.hpp"

namespace zl::update::testing {

class StartRecorder final : public platform::ProcessLauncher {
 public:
  struct Start {
    std::filesystem::path program;
    std::vector<std::string> args;
    std::string bytes;  // the program's bytes when it was started (its image's, if it has one)
    bool from_sealed_image = false;  // started by descriptor from a sealed image
  };

  Result<platform::ChildProcess> spawn(const platform::SpawnOptions& options) override {
    if (before_start) before_start();
    if (options.image) {
      auto bytes = options.image->read_all();
      starts.push_back(
          {options.program, options.args, bytes ? *bytes : std::string(), options.image->sealed()});
    } else {
      starts.push_back({options.program, options.args, read_all(options.program), false});
    }
    return platform::ChildProcess();
  }
  Result<int> run(const platform::SpawnOptions& options) override { return previous_.run(options); }
  Result<platform::CapturedRun> run_captured(const platform::SpawnOptions& options) override {
    return previous_.run_captured(options);
  }

  std::function<void()> before_start;
  std::vector<Start> starts;

 private:
  platform::ProcessLauncher& previous_ = platform::process_launcher();
};

}  // namespace zl::update::testing
