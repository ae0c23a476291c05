/*
 * Brings a game folder back to one usable state after a swap was cut short. The start-up pass
 * gathers folder names from the leftovers in the library, marks each name as installing and hands
 * it to the single-name repair. That repair clears the trash, lets the install records in the old
 * and the current folder decide which of the two stays, and drops the unpacked package last.
 * Failed moves and removals go to the games log and are not returned, so one stuck folder does not
 * hold up the next.
 */
#include "install_manager/swap_repair.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "core/path_text.hpp"
#include "install_manager/folder_equality.hpp"
#include "install_manager/game_folder_name.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/install_log.hpp"
#include "install_manager/install_temporaries.hpp"
#include "install_manager/installed_record_file.hpp"
#include "install_manager/library_location.hpp"
#include "install_manager/library_roots.hpp"
#include "platform/file_ops.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 3> kSwapEndings{".old", ".new", ".trash"};

// Looks at the entry itself, so a link whose target is gone still counts as present. A status that
// cannot be read counts as nothing there.
bool anything_at(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

void log_repair(std::string_view folder_name, const std::string& what) {
  append_games_log("swap repair for " + std::string(folder_name) + ": " + what);
}

// An absent folder is skipped without a log line. A failed removal is only logged, and the repair
// carries on.
void remove_folder(std::string_view folder_name, const fs::path& folder, const char* what) {
  if (!anything_at(folder)) return;
  const auto removed = platform::file_ops().remove_tree(folder);
  log_repair(folder_name, std::string(removed ? "removed " : "could not remove ") + what + " " +
                              core::path_text(folder) +
                              (removed ? "" : ": " + removed.error().message));
}

// Where ".old" goes back to: the folder its record names when that folder
// carries this name and lies in a known library folder that still exists,
// else the current one.
fs::path restore_target(const fs::path& library, std::string_view folder_name,
                        const std::optional<InstalledGame>& old_record) {
  if (old_record) {
    const fs::path recorded(old_record->install_path);
    const std::string parent = core::path_text(recorded.parent_path());
    const auto roots = known_library_roots();
    const bool known = std::any_of(roots.begin(), roots.end(), [&](const fs::path& root) {
      return same_folder(core::path_text(root), parent);
    });
    std::error_code ec;
    // For the folder name chess, a recorded /games/chess is used only when /games is a known root
    // and still a folder; a recorded /games/go falls through to chess in the current library.
    if (known && recorded.filename() == std::string(folder_name) &&
        fs::is_directory(recorded.parent_path(), ec)) {
      return recorded;
    }
  }
  return library / std::string(folder_name);
}

// The first free name "{folder} (moved aside)", "{folder} (moved aside 2)", …
// beside the folder.
fs::path aside_name(const fs::path& folder) {
  const std::string base = folder.filename().string() + " (moved aside";
  // The loop has no upper bound and ends at the first free name. The name is looked up, not
  // reserved, so the move that follows can still fail.
  for (int number = 1;; ++number) {
    const std::string suffix = number == 1 ? ")" : " " + std::to_string(number) + ")";
    fs::path candidate = folder.parent_path() / (base + suffix);
    if (!anything_at(candidate)) return candidate;
  }
}

void restore_old(std::string_view folder_name, const fs::path& old, const fs::path& game_folder) {
  const auto moved = platform::file_ops().move(old, game_folder, false);
  log_repair(folder_name,
             moved ? "restored " + core::path_text(game_folder) + " from " + core::path_text(old)
                   : "could not restore " + core::path_text(game_folder) + " from " +
                         core::path_text(old) + ": " + moved.error().message);
}

}  // namespace

void repair_interrupted_swap(const fs::path& library, std::string_view folder_name,
                             bool remove_unpacked) {
  const InstallTemporaries temporaries = install_temporaries(library, folder_name);
  remove_folder(folder_name, temporaries.trash, "the trash");
  if (anything_at(temporaries.old)) {
    // Read before anything moves: this record gives both the place to restore to and the id to
    // compare.
    const auto old_record = load_installed_record(temporaries.old).record;
    const fs::path game_folder = restore_target(library, folder_name, old_record);
    const auto current = load_installed_record(game_folder);
    // The current folder wins when its record is readable and the ids agree, or when the old
    // folder has no readable record to compare with. Two readable records with different ids match
    // no branch, so both folders stay.
    if (current.record && (!old_record || current.record->id == old_record->id)) {
      remove_folder(folder_name, temporaries.old, "the previous install");
    } else if (!anything_at(game_folder)) {
      // The target is free, so the old folder goes back even when it has no readable record of its
      // own.
      restore_old(folder_name, temporaries.old, game_folder);
    } else if (!current.record && old_record) {
      // A folder without a record is not provably a game: it is kept, under
      // a name of its own beside it.
      const fs::path aside = aside_name(game_folder);
      const auto moved = platform::file_ops().move(game_folder, aside, false);
      log_repair(folder_name, moved ? "moved " + core::path_text(game_folder) +
                                          " without a record aside to " + core::path_text(aside)
                                    : "could not move " + core::path_text(game_folder) +
                                          " aside: " + moved.error().message);
      // Only a successful move frees the name; otherwise the old folder is left for a later
      // repair.
      if (moved) restore_old(folder_name, temporaries.old, game_folder);
    }
  }
  if (remove_unpacked) remove_folder(folder_name, temporaries.unpacked, "the unpacked package");
}

void repair_interrupted_swaps() {
  auto library = library_folder_resolve();
  if (!library) return;
  // Names are gathered before the first repair, since repairs move and remove entries of the
  // folder being listed. The set also folds .chess.old and .chess.new into one repair of chess.
  std::set<std::string> names;
  std::error_code ec;
  // A listing error ends the scan without a throw, and the names found so far are still repaired.
  for (fs::directory_iterator it(*library, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() < 2 || name.front() != '.') continue;
    for (std::string_view ending : kSwapEndings) {
      if (!name.ends_with(ending)) continue;
      // Cuts the leading dot and the ending: .chess.trash has 12 characters, so 12 - 1 - 6 = 5 are
      // kept from index 1, which gives chess.
      const std::string folder_name = name.substr(1, name.size() - 1 - ending.size());
      // Only names a game folder can have (the filtered id).
      if (!folder_name.empty() && safe_dir_name(folder_name) == folder_name) {
        names.insert(folder_name);
      }
    }
  }
  for (const std::string& folder_name : names) {
    // The folder name is its own id for the install mark: every id of this
    // folder counts as the same install, so none can start meanwhile.
    if (!try_mark_installing(folder_name)) continue;
    repair_interrupted_swap(*library, folder_name, true);
    unmark_installing(folder_name);
  }
}

}  // namespace zl::install
