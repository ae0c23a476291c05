/*
 * Forwards the page's library commands to the install code and turns each outcome into an answer.
 * Pausing, resuming, uninstalling, changing the library path and moving a game are logged before
 * the call, so the log shows the request even when it fails. A damaged game and a cleared cache
 * are logged afterwards, because those lines need the result.
 */
#include "commands/library_arms.hpp"

#include "core/log_writer.hpp"
#include "install_manager/drive_list.hpp"
#include "install_manager/game_health.hpp"
#include "install_manager/install_cache.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/installed_records.hpp"
#include "install_manager/library_location.hpp"
#include "install_manager/library_roots.hpp"
#include "install_manager/move_installed_game.hpp"
#include "install_manager/uninstall_game.hpp"
#include "model/command_results.hpp"
#include "model/installed_game.hpp"
#include "model/shown_value.hpp"

namespace zl::commands {

// Answers null as soon as the id is marked, which does not tell the page whether an installation
// has stopped.
Answer cancel_install(const std::string& game_id) {
  install::mark_cancelled(game_id);
  return answer_null();
}

Answer pause_install(const std::string& game_id) {
  core::append_log("games.log", "pause requested: " + cut_value(game_id));
  install::mark_paused(game_id);
  return answer_null();
}

Answer resume_install(const std::string& game_id) {
  core::append_log("games.log", "resume requested: " + cut_value(game_id));
  install::unmark_paused(game_id);
  return answer_null();
}

Answer list_installed_games() { return installed_games_json(install::list_installed_games()); }

Answer uninstall_game(const std::string& game_id) {
  core::append_log("updater.log", "uninstall: " + cut_value(game_id));
  if (auto removed = install::uninstall_game(game_id); !removed.ok()) return removed.error();
  return answer_null();
}

Answer get_library_path() {
  auto library = install::get_library_path();
  if (!library.ok()) return library.error();
  return answer_text(*library);
}

Answer set_library_path(const std::string& path) {
  core::append_log("updater.log", "library -> " + cut_value(path));
  auto library = install::set_library_path(path);
  if (!library.ok()) return library.error();
  // Answers the path that the install code returned, which need not be the text the page sent.
  return answer_text(*library);
}

Answer install_target(const std::string& game_id, const std::optional<std::string>& root) {
  // An absent root is passed on as an empty string, so the callee cannot tell the two apart.
  auto target = install::install_target(game_id, root.value_or(std::string()));
  if (!target.ok()) return target.error();
  return answer_text(*target);
}

Answer move_installed_game(const std::string& game_id, const std::string& destination) {
  core::append_log("updater.log", "move " + cut_value(game_id) + " -> " + cut_value(destination));
  auto moved = install::move_installed_game(game_id, destination);
  if (!moved.ok()) return moved.error();
  return answer_text(*moved);
}

Answer check_game_health(const std::string& game_id) {
  auto health = install::check_game_health(game_id);
  if (!health.ok()) return health.error();
  // Two outcomes are kept apart: `health.ok()` tells whether the check itself worked, `health->ok`
  // whether the game passed it. A damaged game is therefore logged but still answered as a
  // success.
  if (!health->ok)
    core::append_log("updater.log", "repair: " + game_id + " damaged \u2014 " + health->detail);
  // The move comes last because the log line above still reads the detail text.
  return game_health_json(std::move(health).value());
}

Answer clear_install_cache() {
  auto freed = install::clear_install_cache();
  if (!freed.ok()) return freed.error();
  // Written only after success, since the line needs the count: 2048 freed bytes give "repair:
  // cleared 2048 bytes of install cache".
  core::append_log("updater.log",
                   "repair: cleared " + std::to_string(*freed) + " bytes of install cache");
  return answer_u64(*freed);
}

Answer list_drives() { return drive_list_json(install::list_drives()); }

}  // namespace zl::commands
