/*
 * Deletes an installed game in an order that keeps a failed run repeatable. The checks come first
 * and change nothing: the folder must belong to this game, and the game must be neither updating
 * nor running. Then the contents go, the install record after them, and the folder itself last.
 * The first failure ends the run with the system's reason.
 */
#include "install_manager/uninstall_game.hpp"

#include <filesystem>
#include <system_error>

#include "core/text_file.hpp"
#include "install_manager/foreign_folder.hpp"
#include "install_manager/installed_record_file.hpp"
#include "install_manager/library_roots.hpp"
#include "install_manager/running_game_guard.hpp"
#include "platform/file_ops.hpp"
#include "platform/os_error.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;

Status removal_failure(const std::error_code& ec) {
  return fail("cannot remove game: " + core::system_error_text(ec));
}

Status removal_failure(const Error& error) {
  return fail("cannot remove game: " + error.message, error.os_code);
}

// Removes one entry of the game folder; a link is removed, never followed.
Status remove_entry(const fs::directory_entry& entry) {
  std::error_code ec;
  // is_directory follows links and is true for a link to a folder, so is_symlink is asked as well;
  // without it such a link would go to remove_tree.
  const bool folder = entry.is_directory(ec) && !entry.is_symlink(ec);
  auto& files = platform::file_ops();
  return folder ? files.remove_tree(entry.path()) : files.remove_file(entry.path());
}

}  // namespace

Status uninstall_game(std::string_view game_id) {
  const auto folder = game_dir(game_id);
  if (!folder.ok()) return folder.error();
  std::error_code ec;
  const auto status = fs::symlink_status(*folder, ec);
  if (ec || !fs::exists(status)) return {};
  if (is_foreign_folder(*folder)) return fail("That game is not installed.");
  // An empty folder passes, since a run that failed after removing the record leaves just that.
  // The status is that of the entry itself, so a link skips this check and the emptying below.
  if (fs::is_directory(status) && !fs::is_empty(*folder, ec) && !record_of_game(*folder, game_id)) {
    return fail("That game is not installed.");  // the folder holds another id's game
  }
  if (auto updating = refuse_updating_game(game_id, *folder); !updating) return updating.error();
  if (auto running = refuse_running_game(game_id, *folder, "uninstalling"); !running) {
    return running.error();
  }
  if (fs::is_directory(status)) {
    // Everything but the record first, so that an uninstall that stops half
    // way still finds a game to uninstall when it is run again.
    const fs::path record = installed_record_path(*folder);
    for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->path() == record) continue;
      if (auto removed = remove_entry(*it); !removed) return removal_failure(removed.error());
    }
    // A listing that broke off may have skipped entries, so the record must stay.
    if (ec) return removal_failure(ec);
    if (auto removed = platform::file_ops().remove_file(record); !removed) {
      // A record that is already gone is no failure: an empty folder has none.
      if (removed.error().os_code != platform::win32::kFileNotFound) {
        return removal_failure(removed.error());
      }
    }
  }
  if (auto removed = platform::file_ops().remove_entry(*folder); !removed) {
    return removal_failure(removed.error());
  }
  return {};
}

}  // namespace zl::install
