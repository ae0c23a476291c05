/*
 * Decides by resolved paths whether one folder holds another, and uses that to search the known
 * library folders for the installed game around a candidate.
 */
#include "install_manager/folder_inside.hpp"

#include <algorithm>
#include <iterator>
#include <system_error>

#include "install_manager/installed_record_file.hpp"
#include "install_manager/library_roots.hpp"

namespace zl::install {

namespace fs = std::filesystem;

bool folder_lies_inside(const fs::path& candidate, const fs::path& folder) {
  std::error_code ec;
  // The weak form resolves the part that exists and normalizes the rest, so the candidate need not
  // exist yet.
  const fs::path resolved = fs::weakly_canonical(candidate, ec);
  if (ec) return false;
  const fs::path root = fs::weakly_canonical(folder, ec);
  if (ec) return false;
  auto [root_end, resolved_end] =
      std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
  // Whole components are compared, so "/games/ab" is not inside "/games/a". An empty last
  // component, left by a trailing separator, counts as matched.
  return root_end == root.end() || (std::next(root_end) == root.end() && root_end->empty());
}

std::optional<InstalledGame> installed_game_around(const fs::path& candidate) {
  for (const auto& root : known_library_roots()) {
    // Each root has its own error code, so an unreadable one does not stop the search of the
    // others.
    std::error_code ec;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->path().filename().string().starts_with('.')) continue;
      if (!folder_lies_inside(candidate, it->path())) continue;
      if (auto record = own_installed_record(it->path())) return record;
    }
  }
  return std::nullopt;
}

std::string inside_game_message(const InstalledGame& game) {
  return "Choose a folder outside the folder of " + game.name + ".";
}

}  // namespace zl::install
