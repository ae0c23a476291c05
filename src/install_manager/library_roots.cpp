/*
 * Answers where a game is or would be installed by searching an ordered list of library folders
 * for one that holds the game's record. The id is first turned into a folder name, and every
 * lookup works with that name. An existing installation takes precedence over a requested or
 * current library. The list is rebuilt on each search, so a changed library or history counts at
 * once.
 */
#include "install_manager/library_roots.hpp"

#include <algorithm>

#include "core/path_text.hpp"
#include "core/unicode_trim.hpp"
#include "install_manager/folder_equality.hpp"
#include "install_manager/game_folder_name.hpp"
#include "install_manager/installed_record_file.hpp"
#include "install_manager/library_history.hpp"
#include "install_manager/library_location.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;

void add_unless_known(std::vector<fs::path>& roots, const fs::path& folder) {
  const std::string text = core::path_text(folder);
  const bool known = std::any_of(roots.begin(), roots.end(), [&](const fs::path& root) {
    return same_folder(core::path_text(root), text);
  });
  if (!known) roots.push_back(folder);
}

std::optional<fs::path> find_installed_folder_named(const std::string& name) {
  // Joining an empty name to a root would give the root itself, and a library folder could pass
  // for a game.
  if (name.empty()) return std::nullopt;
  for (const auto& root : known_library_roots()) {
    const fs::path candidate = root / name;
    if (has_installed_record(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace

std::vector<fs::path> known_library_roots() {
  std::vector<fs::path> roots;
  // A library that cannot be resolved is left out, so the remaining folders are still searched.
  // The order matters: the first root holding the record wins.
  if (auto current = library_folder_resolve(); current.ok()) roots.push_back(*current);
  if (auto fallback = default_library_dir(); fallback.ok()) add_unless_known(roots, *fallback);
  for (const auto& line : library_history_lines()) add_unless_known(roots, line);
  return roots;
}

std::optional<fs::path> find_installed_dir(std::string_view game_id) {
  return find_installed_folder_named(safe_dir_name(game_id));
}

Result<fs::path> game_dir(std::string_view game_id) {
  const std::string name = safe_dir_name(game_id);
  if (name.empty()) return fail(std::string(kInvalidGameIdMessage));
  if (auto installed = find_installed_folder_named(name)) return *installed;
  auto library = library_folder_resolve();
  if (!library.ok()) return library.error();
  // This folder need not exist yet; callers that need an installed game must check for its record.
  return *library / name;
}

Result<std::string> install_target(std::string_view game_id, std::string_view root) {
  const std::string name = safe_dir_name(game_id);
  if (name.empty()) return fail(std::string(kInvalidGameIdMessage));
  // The requested root is ignored for an installed game, so a second copy is not started
  // elsewhere.
  if (auto installed = find_installed_folder_named(name)) return core::path_text(*installed);
  const std::string_view trimmed = core::trim_unicode_space(root);
  if (!trimmed.empty()) return core::path_text(fs::path(std::string(trimmed)) / name);
  auto library = library_folder_resolve();
  if (!library.ok()) return library.error();
  return core::path_text(*library / name);
}

}  // namespace zl::install
