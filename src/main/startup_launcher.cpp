#include "main/startup_launcher.hpp"

#include <chrono>
#include <cstdio>
#include <optional>

#include "bridge_manager/bridge_supervisor.hpp"
#include "config/app_context.hpp"
#include "core/log_writer.hpp"
#include "core/path_text.hpp"
#include "core/runtime.hpp"
#include "install_manager/move_repair.hpp"
#include "install_manager/swap_repair.hpp"
#include "main/startup_commands.hpp"
#include "main/startup_config_thread.hpp"
#include "main/startup_handlers.hpp"
#include "main/startup_hooks.hpp"
#include "platform/file_size_signal.hpp"
#include "platform/free_heap.hpp"
#include "platform/known_folders.hpp"
#include "platform/private_folder.hpp"
#include "shell/shell.hpp"
#include "shell/single_instance.hpp"

namespace zl::startup {

namespace {

// By then the page has loaded its files and the start's first answers are in.
constexpr auto kStartSettled = std::chrono::seconds(15);

int fatal(const std::string& text) {
  std::fprintf(stderr, "error while running Zolvex Larkspin launcher: %s\n", text.c_str());
  return 101;
}

}  // namespace

int launcher_main(const std::vector<std::string>& args) {
  // A file-size limit fails the write that passes it instead of ending the launcher.
  platform::ignore_file_size_signal();
  core::append_log("launcher.log", "launcher starting");
  // The tray's quit and the main window's destruction stop the event bridge.
  set_bridge_shutdown([] { bridge::shutdown_event_bridge(); });

  // The shell application and what it is built with; the app reference is
  // bound once the shell exists.
  shell::ShellOptions options;
  options.args = args;
  shell::App* app = nullptr;
  options.hooks.setup = [](shell::App& a) { return setup_app(a); };
  options.hooks.second_instance = [](shell::App& a, const std::vector<std::string>& argv,
                                     const std::string& cwd) {
    handle_second_instance(a, argv, cwd);
  };
  options.hooks.command = [&app](const std::string& label, const std::string& command,
                                 json::Value a, shell::CommandResponder respond) {
    run_program_command(*app, label, command, std::move(a), std::move(respond));
  };
  options.hooks.window_event = [](shell::App& a, shell::WindowEvent& e) {
    handle_window_event(a, e);
  };

  std::optional<config::AppContext> context;
  auto thread = run_on_sized_thread("zl-gen-context", kConfigThreadStack, [&context] {
    context = config::generate_context(config::embedded_assets());
  });
  if (!thread) {
    std::fprintf(stderr, "%s\n", thread.message().c_str());
    return 101;
  }
  if (!context) {
    std::fprintf(stderr, "the generated application context failed during creation\n");
    return 101;
  }

  const auto& id = context->config.identifier;
  options.context = &*context;
  options.data_dir = platform::roaming_app_data() / id / "webview";
  options.cache_dir = platform::app_cache() / id / "webview";
  // The web view keeps the session and the player's details there: owner only.
  // A folder that cannot be made private (a link in its place) is not used.
  for (const auto& own : {options.data_dir.parent_path(), options.data_dir,
                          options.cache_dir.parent_path(), options.cache_dir}) {
    if (auto made = platform::make_private_folder(own); !made) {
      return fatal("cannot use " + core::path_text(own) + ": " + made.message());
    }
  }
  options.instance_socket = shell::default_instance_socket();

  auto shell = shell::Shell::create(std::move(options));
  if (!shell) return fatal(shell.message());
  app = &shell.value()->app();
  auto handed_over = shell.value()->hand_over_to_running_instance();
  if (!handed_over) return fatal(handed_over.message());
  if (*handed_over) return 0;
  // What a move or a swap cut short by a crash left behind is put right on a worker.
  core::runtime().spawn([] {
    install::repair_interrupted_moves();
    install::repair_interrupted_swaps();
  });
  if (auto started = shell.value()->start(); !started)
    return fatal("setup hook failed: " + started.message());
  // The heap keeps the pages of what the start freed (the page's files on their way, the
  // first answers) for later use; once the start has settled they go back to the system.
  core::runtime().run_after(kStartSettled, [] { platform::release_free_heap(); });
  return shell.value()->run();
}

}  // namespace zl::startup
