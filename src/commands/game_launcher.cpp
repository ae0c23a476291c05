#include "commands/game_launcher.hpp"

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "commands/game_launcher_watch.hpp"
#include "core/log_writer.hpp"
#include "core/path_text.hpp"
#include "install_manager/installed_records.hpp"
#include "install_manager/library_roots.hpp"
#include "install_manager/running_game_guard.hpp"
#include "install_manager/running_games.hpp"
#include "model/shown_value.hpp"
#include "platform/process.hpp"

namespace zl::games {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAlreadyRunning = "This game is already running.";
// How long a stopped game may take to end after SIGTERM before its whole
// process group is killed.
constexpr auto kStopGrace = std::chrono::seconds(2);
constexpr auto kStopPoll = std::chrono::milliseconds(20);

void log_games(const std::string& line) { core::append_log("games.log", line); }

// Launches run one at a time, so two quick clicks cannot both find the game
// not running and start it twice.
std::mutex& launch_mutex() {
  static std::mutex mutex;
  return mutex;
}

// Asks the game's process group to end, gives it kStopGrace, then kills
// whatever of the group is left (a child the game started included).
void end_game_group(platform::ChildProcess& process) {
  (void)process.signal_group(platform::GroupSignal::terminate);
  const auto deadline = std::chrono::steady_clock::now() + kStopGrace;
  while (std::chrono::steady_clock::now() < deadline) {
    auto exit = process.try_exit_code();
    if (!exit.ok() || exit->has_value()) break;
    std::this_thread::sleep_for(kStopPoll);
  }
  (void)process.signal_group(platform::GroupSignal::kill);
  (void)process.kill();
  (void)process.wait();
}

}  // namespace

Result<std::string> launch_game(std::string_view game_id) {
  const std::string id(game_id);
  log_games("launch requested: " + cut_value(id));
  std::lock_guard launching(launch_mutex());
  switch (install::check_running_game(id)) {
    case install::GameRun::running:
      log_games(std::string(kAlreadyRunning));
      return fail(std::string(kAlreadyRunning));
    case install::GameRun::ended:  // its watcher has not reported it yet
      log_games("game exited: " + id);
      emit_game_exited(id);
      break;
    case install::GameRun::not_tracked:
      break;
  }

  // An install swaps the game's files in under a launch.
  if (const auto folder = install::game_dir(id); folder.ok()) {
    if (auto updating = install::refuse_updating_game(id, *folder); !updating) {
      log_games(updating.message());
      return updating.error();
    }
  }

  auto executable = install::installed_executable_path(id);
  if (!executable.ok()) return executable.error();

  std::error_code ec;
  const auto status = fs::status(*executable, ec);
  if (ec || !fs::exists(status)) {
    std::string missing = core::path_text(*executable) + " is missing. Try Repair or reinstall.";
    log_games(missing);
    return fail(std::move(missing));
  }

  platform::SpawnOptions options;
  options.program = *executable;
  if (executable->has_parent_path()) options.working_dir = executable->parent_path();
  options.env_additions["ZOLVEX_GAME_ID"] = id;
  options.own_process_group = true;
  auto child = platform::spawn_process(options);
  if (!child.ok()) {
    std::string failed = "failed to launch " + id + ": " + child.message();
    log_games(failed);
    return fail(std::move(failed));
  }

  std::string launched = "launched " + id + " pid=" + std::to_string(child->pid());
  log_games(launched);
  // Only the record of an ended earlier launch can be replaced here.
  install::keep_running_game(id, std::make_shared<platform::ChildProcess>(std::move(*child)));
  start_exit_watcher(id);
  return launched;
}

void stop_game(std::string_view game_id) {
  const std::string id(game_id);
  std::shared_ptr<platform::ChildProcess> process = install::take_running_game(id);
  if (!process) {
    log_games("stop requested but " + cut_value(id) + " was not running");
  } else {
    end_game_group(*process);
    log_games("stopped " + id);
    process.reset();
  }
  emit_game_exited(id);
}

std::vector<std::string> running_game_ids() { return install::running_game_ids(); }

}  // namespace zl::games
