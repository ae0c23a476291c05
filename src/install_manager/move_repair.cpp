/*
 * Settles moves that were cut short, working from the notes found in the known library folders.
 * Each note's file name gives the game's folder beside it, and its text gives the target. The
 * records in both places then decide whether the move is completed or its partial copy dropped. A
 * step that fails while finishing keeps the note, so the next run tries again.
 */
#include "install_manager/move_repair.hpp"

#include <filesystem>
#include <string>
#include <system_error>

#include "core/path_text.hpp"
#include "core/text_file.hpp"
#include "core/unicode_trim.hpp"
#include "install_manager/install_log.hpp"
#include "install_manager/installed_record_file.hpp"
#include "install_manager/library_history.hpp"
#include "install_manager/library_roots.hpp"
#include "install_manager/move_installed_game.hpp"
#include "platform/file_ops.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNoteEnding = ".move";

bool anything_at(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

void log_repair(const std::string& name, const std::string& what) {
  append_games_log("move repair for " + name + ": " + what);
}

void settle(const fs::path& note, const fs::path& source) {
  const std::string name = source.filename().string();
  const auto text = core::read_utf8_file(note);
  // An unreadable note gives an empty path, which is not absolute, so the note is removed and no
  // folder is touched.
  const fs::path target(text ? std::string(core::trim_unicode_space(*text)) : std::string());
  if (target.is_absolute() && target.filename() == name) {
    const MoveTemporaries temporaries = move_temporaries(source, target);
    const auto moved = own_installed_record(target);
    const auto left = own_installed_record(source);
    // The source may have lost its record when the move stopped during its removal. A record with
    // another id means a different game is there, which must not be deleted.
    if (moved && (!left || left->id == moved->id)) {
      // The source goes last: if this is interrupted earlier, the note and both folders are still
      // there to repeat from.
      rewrite_install_path(target);
      remember_library(target.parent_path());
      const auto removed = remove_moved_source(source, temporaries);
      log_repair(name, "finished the move to " + core::path_text(target) +
                           (removed ? "" : " (" + removed.message() + ")"));
      if (!removed) return;  // the note stays for the next start
    } else if (anything_at(temporaries.staging)) {
      const auto removed = platform::file_ops().remove_tree(temporaries.staging);
      log_repair(name, (removed ? "removed the unfinished copy " : "could not remove ") +
                           core::path_text(temporaries.staging));
    }
  }
  (void)platform::file_ops().remove_file(note);
}

}  // namespace

void repair_interrupted_moves() {
  // The list is a copy made before the loop, so folders remembered by settle do not disturb it.
  for (const fs::path& root : known_library_roots()) {
    std::error_code ec;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string entry = it->path().filename().string();
      // At least one character must stand between the dot and the ending: ".a.move" passes,
      // "..move" does not.
      if (entry.size() <= 1 + kNoteEnding.size() || entry.front() != '.' ||
          !entry.ends_with(kNoteEnding)) {
        continue;
      }
      const std::string name = entry.substr(1, entry.size() - 1 - kNoteEnding.size());
      settle(it->path(), root / name);
    }
  }
}

}  // namespace zl::install
