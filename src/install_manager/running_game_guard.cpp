#include "install_manager/running_game_guard.hpp"

#include <string>

#include "install_manager/installed_record_file.hpp"
#include "install_manager/running_games.hpp"
#include "platform/folder_in_use.hpp"

namespace zl::install {

bool game_runs_from(std::string_view game_id, const std::filesystem::path& game_folder) {
  if (is_game_running(game_id)) return true;
  return platform::file_run_from_folder(game_folder).has_value();
}

Status refuse_running_game(std::string_view game_id, const std::filesystem::path& game_folder,
                           std::string_view doing) {
  if (!game_runs_from(game_id, game_folder)) return {};
  const auto stored = load_installed_record(game_folder);
  const std::string name = stored.record ? stored.record->name : std::string(game_id);
  return fail("Close " + name + " before " + std::string(doing) + " it.");
}

}  // namespace zl::install
