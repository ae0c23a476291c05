/*
 * Guards a game's target folder by looking at what is there and whose record it holds.
 */
#include "install_manager/foreign_folder.hpp"

#include <system_error>

#include "core/path_text.hpp"
#include "install_manager/installed_record_file.hpp"

namespace zl::install {

bool is_foreign_folder(const std::filesystem::path& game_folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const auto status = fs::symlink_status(game_folder, ec);
  // The status is taken without following links, so a link whose target is gone still counts as
  // something there.
  if (ec || !fs::exists(status)) return false;
  // A folder whose contents cannot be listed is not taken as empty; its record decides.
  if (fs::is_directory(status) && fs::is_empty(game_folder, ec) && !ec) return false;
  return !own_installed_record(game_folder).has_value();
}

Status refuse_foreign_folder(const std::filesystem::path& game_folder, std::string_view game_id) {
  if (is_foreign_folder(game_folder)) {
    return fail(core::path_text(game_folder) +
                " already exists and is not a Zolvex game; choose another library folder.");
  }
  const auto record = own_installed_record(game_folder);
  // A record with the same id passes, so a game can be installed over itself.
  if (record && record->id != game_id) {
    return fail(core::path_text(game_folder) + " already holds " + record->name +
                "; it was not replaced.");
  }
  return {};
}

}  // namespace zl::install
