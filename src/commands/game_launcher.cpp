#include "commands/game_launcher.hpp"

#include <filesystem>
#include <memory>

#include "commands/game_launcher_watch.hpp"
#include "core/log_writer.hpp"
#include "core/path_text.hpp"
#include "install_manager/installed_records.hpp"
#include "install_manager/running_games.hpp"
#include "platform/process.hpp"

namespace zl::games {
namespace {

namespace fs = std::filesystem;

void log_games(const std::string& line) { core::append_log("games.log", line); }

}  // namespace

Result<std::string> launch_game(std::string_view game_id) {
  const std::string id(game_id);
  log_games("launch requested: " + id);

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
  auto child = platform::spawn_process(options);
  if (!child.ok()) {
    std::string failed = "failed to launch " + id + ": " + child.message();
    log_games(failed);
    return fail(std::move(failed));
  }

  std::string launched = "launched " + id + " pid=" + std::to_string(child->pid());
  log_games(launched);
  // A record of an earlier launch is replaced: its handle is dropped, its
  // process keeps running untracked (and is reaped when it ends).
  install::keep_running_game(id, std::make_shared<platform::ChildProcess>(std::move(*child)));
  start_exit_watcher(id);
  return launched;
}

void stop_game(std::string_view game_id) {
  const std::string id(game_id);
  std::shared_ptr<platform::ChildProcess> process = install::take_running_game(id);
  if (!process) {
    log_games("stop requested but " + id + " was not running");
  } else {
    (void)process->kill();
    (void)process->wait();
    log_games("stopped " + id);
    process.reset();
  }
  emit_game_exited(id);
}

std::vector<std::string> running_game_ids() { return install::running_game_ids(); }

}  // namespace zl::games
