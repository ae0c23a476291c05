#include "install_manager/move_installed_game.hpp"

#include "core/path_text.hpp"
#include "core/text_file.hpp"
#include "core/unicode_trim.hpp"
#include "install_manager/folder_equality.hpp"
#include "install_manager/folder_inside.hpp"
#include "install_manager/game_folder_name.hpp"
#include "install_manager/install_log.hpp"
#include "install_manager/installed_record_file.hpp"
#include "install_manager/library_history.hpp"
#include "install_manager/library_location.hpp"
#include "install_manager/library_roots.hpp"
#include "install_manager/running_game_guard.hpp"
#include "model/shown_value.hpp"
#include "platform/file_ops.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;

// True when anything is at the path, a dangling symbolic link included.
bool anything_at(const fs::path& path) {
  std::error_code ec;
  const auto status = fs::symlink_status(path, ec);
  return !ec && fs::exists(status);
}

// A move to another file system, in steps a kill may end at any point (the
// start-up repair, repair_interrupted_moves, finishes or rolls back):
// the note beside the source names the target; the tree is copied under a
// temporary name at the destination and renamed into place; the record
// there is rewritten; then the source leaves the game list by a rename and
// is removed; the note goes last.
Status move_by_copy(const fs::path& source, const fs::path& target,
                    const MoveTemporaries& temporaries) {
  auto& files = platform::file_ops();
  if (auto noted = core::replace_file_bytes(temporaries.note, core::path_text(target), true);
      !noted) {
    return fail("cannot move the game: " + noted.message());
  }
  if (auto copied = copy_dir_recursive(source, temporaries.staging); !copied.ok()) {
    (void)files.remove_file(temporaries.note);
    return discard_partial_copy(temporaries.staging, copied.error());
  }
  if (auto placed = files.move(temporaries.staging, target, false); !placed) {
    (void)files.remove_file(temporaries.note);
    return discard_partial_copy(temporaries.staging,
                                fail("cannot move the game: " + placed.error().message));
  }
  rewrite_install_path(target);
  remember_library(target.parent_path());
  if (auto removed = remove_moved_source(source, temporaries); !removed) return removed.error();
  (void)files.remove_file(temporaries.note);
  return {};
}

// True when the staging folder is provably a copy this launcher made of the
// game: its own record names the game, or the note beside the source names
// this target (the note is written before the copy starts).
bool staging_is_ours(std::string_view game_id, const fs::path& target,
                     const MoveTemporaries& temporaries) {
  const StoredRecord copied = load_installed_record(temporaries.staging);
  if (copied.record && copied.record->id == game_id) return true;
  const auto note = core::read_utf8_file(temporaries.note);
  return note.ok() &&
         same_folder(std::string(core::trim_unicode_space(*note)), core::path_text(target));
}

// A copy an interrupted move left behind never blocks this one: the
// launcher's own copy is removed; anything else at that name is the user's
// and is moved aside (to the first free ".kept" name), with a log line.
Status clear_staging(std::string_view game_id, const fs::path& target,
                     const MoveTemporaries& temporaries) {
  auto& files = platform::file_ops();
  if (!anything_at(temporaries.staging)) return {};
  if (staging_is_ours(game_id, target, temporaries)) {
    (void)files.remove_tree(temporaries.staging);
    return {};
  }
  for (int n = 1; n <= 100; ++n) {
    fs::path aside = temporaries.staging;
    aside += n == 1 ? ".kept" : ".kept-" + std::to_string(n);
    if (anything_at(aside)) continue;
    if (auto kept = files.move(temporaries.staging, aside, false); !kept) break;
    append_games_log("moved " + core::path_text(temporaries.staging) +
                     ", which the launcher did not make, aside to " + core::path_text(aside));
    return {};
  }
  return fail(core::path_text(temporaries.staging) + " already exists.");
}

}  // namespace

MoveTemporaries move_temporaries(const fs::path& source, const fs::path& target) {
  const std::string name = source.filename().string();
  return MoveTemporaries{target.parent_path() / ("." + name + ".moving"),
                         source.parent_path() / ("." + name + ".move"),
                         source.parent_path() / ("." + name + ".moved")};
}

Status remove_moved_source(const fs::path& source, const MoveTemporaries& temporaries) {
  auto& files = platform::file_ops();
  if (anything_at(source)) {
    if (anything_at(temporaries.leaving)) (void)files.remove_tree(temporaries.leaving);
    if (auto left = files.move(source, temporaries.leaving, false); !left) {
      return fail(copy_not_removed_message(left.error().message));
    }
  }
  if (anything_at(temporaries.leaving)) {
    if (auto removed = files.remove_tree(temporaries.leaving); !removed) {
      return fail(copy_not_removed_message(removed.error().message));
    }
  }
  return {};
}

std::string copy_not_removed_message(const std::string& system_error) {
  return "copied, but the old copy could not be removed: " + system_error;
}

Error discard_partial_copy(const fs::path& target, Error copy_error) {
  (void)platform::file_ops().remove_entry(target);
  return copy_error;
}

Status copy_dir_recursive(const fs::path& source, const fs::path& target) {
  if (auto created = platform::file_ops().make_folders(target); !created)
    return fail("cannot create " + core::path_text(target) + ": " + created.message());
  std::error_code ec;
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
      if (auto copied = platform::file_ops().copy_link(from, to); !copied)
        return fail("cannot copy " + core::path_text(from) + ": " + copied.message());
    } else if (fs::is_directory(status)) {
      if (auto copied = copy_dir_recursive(from, to); !copied.ok()) return copied;
    } else {
      if (auto copied = platform::file_ops().copy_file(from, to); !copied) {
        return fail("cannot copy " + core::path_text(from) + ": " + copied.error().message);
      }
    }
  }
  if (ec) return fail(core::system_error_text(ec));
  return {};
}

Result<std::string> move_installed_game(std::string_view game_id, std::string_view destination) {
  const auto current = game_dir(game_id);
  if (!current.ok()) return current.error();
  if (!record_of_game(*current, game_id)) return fail("That game is not installed.");
  if (auto updating = refuse_updating_game(game_id, *current); !updating) return updating.error();
  if (auto running = refuse_running_game(game_id, *current, "moving"); !running) {
    return running.error();
  }
  const std::string folder(core::trim_unicode_space(destination));
  if (folder.empty()) return fail("Choose a folder to move it to.");
  if (holds_control_character(folder)) return fail(std::string(kControlCharacterPathMessage));
  if (!fs::path(folder).is_absolute()) return fail(std::string(kFullLibraryPathMessage));
  // Copying a folder into itself would never end.
  if (folder_lies_inside(folder, *current)) return fail("cannot move a game into its own folder");
  if (auto around = installed_game_around(folder)) return fail(inside_game_message(*around));
  if (auto created = platform::file_ops().make_folders(folder); !created)
    return fail("cannot use " + shown_value(folder) + ": " + created.message());

  const std::string name = safe_dir_name(game_id);
  const fs::path target = fs::path(folder) / name;
  if (same_folder(core::path_text(target), core::path_text(*current)))
    return core::path_text(*current);
  const MoveTemporaries temporaries = move_temporaries(*current, target);
  if (anything_at(target)) return fail(core::path_text(target) + " already exists.");
  if (auto cleared = clear_staging(game_id, target, temporaries); !cleared) return cleared.error();

  if (!platform::file_ops().move(*current, target, false)) {
    if (auto moved = move_by_copy(*current, target, temporaries); !moved) return moved.error();
  } else {
    rewrite_install_path(target);
  }
  remember_library(folder);
  append_games_log("moved " + std::string(game_id) + " to " + core::path_text(target));
  return core::path_text(target);
}

}  // namespace zl::install
