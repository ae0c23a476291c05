#pragma once
// Command move_installed_game: moves a game folder into another folder by a
// rename, else (another file system) by copying the tree under a temporary
// name, renaming it into place and removing the old folder, so that a kill
// at any point leaves one whole game the start-up repair can settle
// (move_repair.hpp); rewrites the record's install_path and remembers the
// destination as a library folder.

#include <filesystem>
#include <string>
#include <string_view>

#include "model/result.hpp"

namespace zl::install {

// The temporary names of a move across file systems.
struct MoveTemporaries {
  std::filesystem::path staging;  // "{destination}/.{name}.moving": the copy being made
  std::filesystem::path note;     // "{library}/.{name}.move": the target's path, while moving
  std::filesystem::path leaving;  // "{library}/.{name}.moved": the source being removed
};
MoveTemporaries move_temporaries(const std::filesystem::path& source,
                                 const std::filesystem::path& target);

// Takes the source out of the game list (a rename to `leaving`) and removes
// it; "copied, but the old copy could not be removed: {}" on a failure.
Status remove_moved_source(const std::filesystem::path& source, const MoveTemporaries& temporaries);

// Answers the game's new folder (or its present one when it is already there);
// a destination inside the game's own folder is refused with "cannot move a
// game into its own folder" before anything is created.
Result<std::string> move_installed_game(std::string_view game_id, std::string_view destination);

// Copies the source tree into the target (created when missing). Symbolic
// links are copied as links, never followed, so a link loop cannot recurse.
// The first failure ends the copy; what was copied so far stays.
Status copy_dir_recursive(const std::filesystem::path& source, const std::filesystem::path& target);

// Removes the target folder with everything in it (a failure is ignored) and
// gives back the copy's error.
Error discard_partial_copy(const std::filesystem::path& target, Error copy_error);

// "copied, but the old copy could not be removed: {}".
std::string copy_not_removed_message(const std::string& system_error);

}  // namespace zl::install
