#include "commands/game_launcher_watch.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "commands/game_launcher.hpp"
#include "core/events.hpp"
#include "core/log_writer.hpp"
#include "install_manager/running_games.hpp"
#include "model/json_value.hpp"
#include "platform/process.hpp"

namespace zl::games {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(500);

// One pass: true when the watcher is done (no record, or the game ended and
// was reported).
bool poll_once(const std::string& game_id) {
  switch (install::check_running_game(game_id)) {
    case install::GameRun::not_tracked:
      return true;
    case install::GameRun::running:
      return false;
    case install::GameRun::ended:
      break;  // the handle is dropped; the ended process is reaped
  }
  core::append_log("games.log", "game exited: " + game_id);
  emit_game_exited(game_id);
  return true;
}

}  // namespace

void emit_game_exited(const std::string& game_id) {
  core::emit_event(kGameExitedEvent, json::to_compact(json::Value(game_id)));
}

void watch_game_exit(std::string game_id) {
  for (;;) {
    std::this_thread::sleep_for(kPollInterval);
    if (poll_once(game_id)) return;
  }
}

void start_exit_watcher(std::string game_id) {
  try {
    std::thread(watch_game_exit, std::move(game_id)).detach();
  } catch (const std::system_error&) {
    std::fputs("failed to spawn thread\n", stderr);
    std::abort();
  }
}

}  // namespace zl::games
