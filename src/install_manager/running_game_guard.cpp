/*
 * Turns two questions, whether a game runs and whether an install is writing its folder, into
 * refusals worded for the user. An empty Status means the caller may go on; it describes only the
 * moment of the call, so a long operation has to ask again before it writes.
 */
#include "install_manager/running_game_guard.hpp"

#include <string>

#include "install_manager/install_controls.hpp"
#include "install_manager/installed_record_file.hpp"
#include "install_manager/running_games.hpp"
#include "platform/folder_in_use.hpp"

namespace zl::install {

bool game_runs_from(std::string_view game_id, const std::filesystem::path& game_folder) {
  // The launcher's own table is asked first; the folder is examined only when the id is not in it.
  if (is_game_running(game_id)) return true;
  return platform::file_run_from_folder(game_folder).has_value();
}

namespace {

// Called only once a refusal is certain, so the record is not read when the action may proceed.
std::string game_name(std::string_view game_id, const std::filesystem::path& game_folder) {
  const auto stored = load_installed_record(game_folder);
  return stored.record ? stored.record->name : std::string(game_id);
}

}  // namespace

Status refuse_running_game(std::string_view game_id, const std::filesystem::path& game_folder,
                           std::string_view doing) {
  if (!game_runs_from(game_id, game_folder)) return {};
  return fail("Close " + game_name(game_id, game_folder) + " before " + std::string(doing) +
              " it.");
}

Status refuse_updating_game(std::string_view game_id, const std::filesystem::path& game_folder) {
  if (!is_installing_game_folder_of(game_id)) return {};
  return fail(game_name(game_id, game_folder) +
              " is being updated. Wait for it or cancel it first.");
}

}  // namespace zl::install
