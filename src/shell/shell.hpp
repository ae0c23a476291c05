#pragma once
// The web-view shell on GTK 3 + WebKitGTK: windows showing the compiled-in
// page from the zolvex://app origin (one web context, so every window shares
// local storage), IPC from the page with replies, events to the pages,
// plugin commands behind the permission gate, the tray and single instance.
// Every member is called on the UI thread unless it says otherwise.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/app_context.hpp"
#include "model/json_value.hpp"
#include "model/result.hpp"
#include "shell/app.hpp"

namespace zl::shell {

inline constexpr const char* kPageOrigin = "zolvex://app";

// Answers one program command: compact JSON text or an error sentence.
// May be called from any thread, exactly once.
using CommandResponder = std::function<void(Result<std::string>)>;
// Runs one of the program's own commands from the page of `window_label`.
using CommandRunner =
    std::function<void(const std::string& window_label, const std::string& command,
                       json::Value args, CommandResponder respond)>;

struct ShellHooks {
  std::function<Status(App&)> setup;
  std::function<void(App&, const std::vector<std::string>& args, const std::string& cwd)>
      second_instance;
  std::function<void(App&, WindowEvent&)> window_event;
  CommandRunner command;
};

struct ShellOptions {
  const config::AppContext* context = nullptr;  // outlives the shell
  std::vector<std::string> args;                // the process's arguments, program path first
  ShellHooks hooks;
  std::filesystem::path data_dir;         // website data (local storage)
  std::filesystem::path cache_dir;        // web cache and the tray's icon file
  std::filesystem::path instance_socket;  // empty: no single-instance check
  bool console_to_stdout = false;         // page console lines on stdout (tests)
  // Whether a tray host shows the tray icon; empty: the tray asks the session bus.
  std::function<bool()> tray_host;
};

class Shell {
 public:
  // Initialises GTK; fails when there is no display.
  static Result<std::unique_ptr<Shell>> create(ShellOptions options);
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // Single instance: hands the arguments to a running launcher and answers
  // true (this process should end with code 0), or becomes the running one
  // and answers false.
  Result<bool> hand_over_to_running_instance();

  // Creates the configured windows, installs the event sink and runs the
  // setup hook; an error of the hook is answered.
  Status start();

  // Runs the event loop until the application exits; answers the exit code.
  int run();

  App& app();

  // For tests and tools: runs the loop until `done` holds or `timeout` ends;
  // answers whether `done` held.
  bool pump_until(const std::function<bool()>& done, std::chrono::milliseconds timeout);
  // Runs `body` (an async function body; its return value is awaited) in the
  // page of `label` and answers the value as JSON text.
  void evaluate(const std::string& label, const std::string& body,
                std::function<void(Result<std::string>)> done);
  // Saves a PNG of the visible part of the page of `label`.
  void snapshot_png(const std::string& label, const std::filesystem::path& path,
                    std::function<void(Status)> done);
  bool window_visible(const std::string& label) const;
  // Asks `label` to close as its close button would.
  void request_close(const std::string& label);
  bool exited() const;
  int exit_code() const;

  struct Impl;

 private:
  explicit Shell(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace zl::shell
