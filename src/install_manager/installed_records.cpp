/*
 * Answers which games are installed and where their executables lie. Lookups for one game start
 * from game_dir and require a record with that exact id, while the listing scans the library roots
 * and takes the ids from the records it finds.
 */
#include "install_manager/installed_records.hpp"

#include <algorithm>

#include "core/text_file.hpp"
#include "install_manager/library_roots.hpp"
#include "install_manager/path_inside.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;

}  // namespace

std::optional<InstalledGame> read_installed_record(std::string_view game_id) {
  const auto folder = game_dir(game_id);
  if (!folder.ok()) return std::nullopt;
  return record_of_game(*folder, game_id);
}

bool executable_stays_inside(std::string_view executable) {
  return executable_in_folder(executable).has_value();
}

std::optional<fs::path> executable_in_folder(std::string_view executable) {
  return path_inside_folder(executable, ParentSteps::refused);
}

Result<fs::path> installed_executable_path(std::string_view game_id) {
  const auto folder = game_dir(game_id);
  if (!folder.ok()) return folder.error();
  const StoredRecord stored = load_installed_record(*folder);
  if (!stored.readable) return fail("That game is not installed.");
  if (!stored.record) return fail(std::string(kUnreadableRecordMessage));
  // The first load only separates unreadable from unparsable; this second read applies the
  // folder-name and id checks, so another game's record counts as not installed.
  if (!record_of_game(*folder, game_id)) return fail("That game is not installed.");
  const auto executable = executable_in_folder(stored.record->executable);
  if (!executable) return fail("That game's executable is outside its folder.");
  // The checked path is joined rather than the record's raw text, because an absolute right-hand
  // side would replace the folder in this operator.
  return *folder / *executable;
}

std::vector<InstalledGame> list_installed_games() {
  std::vector<InstalledGame> games;
  for (const auto& root : known_library_roots()) {
    std::error_code ec;
    // ec is fresh for each root, so a root that cannot be opened or fails midway ends only its own
    // scan; games already found are kept.
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
      // A game folder name never starts with a dot; such folders are
      // temporaries (".{safe}.old" may hold a record during a swap).
      if (it->path().filename().string().starts_with('.')) continue;
      auto record = own_installed_record(it->path());
      if (!record) continue;
      const bool known = std::any_of(games.begin(), games.end(), [&](const InstalledGame& game) {
        return game.id == record->id;
      });
      if (!known) games.push_back(std::move(*record));
    }
  }
  return games;
}

}  // namespace zl::install
