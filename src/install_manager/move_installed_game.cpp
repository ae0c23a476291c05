#include "install_manager/move_installed_game.hpp"

#include <algorithm>
#include <iterator>

#include "core/path_text.hpp"
#include "core/text_file.hpp"
#include "core/unicode_trim.hpp"
#include "install_manager/folder_equality.hpp"
#include "install_manager/game_folder_name.hpp"
#include "install_manager/install_log.hpp"
#include "install_manager/installed_record_file.hpp"
#include "install_manager/library_history.hpp"
#include "install_manager/library_roots.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;

// True when anything is at the path, a dangling symbolic link included.
bool anything_at(const fs::path& path) {
  std::error_code ec;
  const auto status = fs::symlink_status(path, ec);
  return !ec && fs::exists(status);
}

// True when `candidate` is `folder` or lies below it, both compared after
// resolving links and "..".
bool inside_folder(const fs::path& candidate, const fs::path& folder) {
  std::error_code ec;
  const fs::path resolved = fs::weakly_canonical(candidate, ec);
  if (ec) return false;
  const fs::path root = fs::weakly_canonical(folder, ec);
  if (ec) return false;
  auto [root_end, resolved_end] =
      std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
  return root_end == root.end() || (std::next(root_end) == root.end() && root_end->empty());
}

}  // namespace

std::string copy_not_removed_message(const std::string& system_error) {
  return "copied, but the old copy could not be removed: " + system_error;
}

Error discard_partial_copy(const fs::path& target, Error copy_error) {
  std::error_code ignored;
  fs::remove_all(target, ignored);
  return copy_error;
}

Status copy_dir_recursive(const fs::path& source, const fs::path& target) {
  std::error_code ec;
  fs::create_directories(target, ec);
  if (ec)
    return fail("cannot create " + core::path_text(target) + ": " + core::system_error_text(ec));
  fs::directory_iterator it(source, ec);
  if (ec)
    return fail("cannot read " + core::path_text(source) + ": " + core::system_error_text(ec));
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) return fail(core::system_error_text(ec));
    const fs::path from = it->path();
    const fs::path to = target / from.filename();
    const auto status = it->symlink_status(ec);
    if (ec) return fail(core::system_error_text(ec));
    if (fs::is_symlink(status)) {
      // A link is copied as a link: following it could leave the game's
      // folder or loop forever.
      fs::copy_symlink(from, to, ec);
      if (ec)
        return fail("cannot copy " + core::path_text(from) + ": " + core::system_error_text(ec));
    } else if (fs::is_directory(status)) {
      if (auto copied = copy_dir_recursive(from, to); !copied.ok()) return copied;
    } else {
      fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
      if (ec)
        return fail("cannot copy " + core::path_text(from) + ": " + core::system_error_text(ec));
    }
  }
  if (ec) return fail(core::system_error_text(ec));
  return {};
}

Result<std::string> move_installed_game(std::string_view game_id, std::string_view destination) {
  const auto current = game_dir(game_id);
  if (!current.ok()) return current.error();
  if (!has_installed_record(*current)) return fail("That game is not installed.");
  const std::string folder(core::trim_unicode_space(destination));
  if (folder.empty()) return fail("Choose a folder to move it to.");
  // Copying a folder into itself would never end.
  if (inside_folder(folder, *current)) return fail("cannot move a game into its own folder");
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return fail("cannot use " + folder + ": " + core::system_error_text(ec));

  const fs::path target = fs::path(folder) / safe_dir_name(game_id);
  if (same_folder(core::path_text(target), core::path_text(*current)))
    return core::path_text(*current);
  if (anything_at(target)) return fail(core::path_text(target) + " already exists.");

  fs::rename(*current, target, ec);
  if (ec) {
    if (auto copied = copy_dir_recursive(*current, target); !copied.ok()) {
      return discard_partial_copy(target, copied.error());
    }
    fs::remove_all(*current, ec);
    if (ec) return fail(copy_not_removed_message(core::system_error_text(ec)));
  }
  rewrite_install_path(target);
  remember_library(folder);
  append_games_log("moved " + std::string(game_id) + " to " + core::path_text(target));
  return core::path_text(target);
}

}  // namespace zl::install
