#include "install_manager/install_swap.hpp"

#include <optional>
#include <string>
#include <system_error>

#include "install_manager/dir_size.hpp"
#include "install_manager/file_in_use.hpp"
#include "install_manager/foreign_folder.hpp"
#include "install_manager/install_log.hpp"
#include "install_manager/installed_record_file.hpp"
#include "install_manager/running_game_guard.hpp"
#include "install_manager/swap_repair.hpp"
#include "platform/file_ops.hpp"
#include "platform/os_error.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kInUseGap = "                      ";  // 22 blanks

// The file's bytes; nothing when there is no such file; an error when it
// exists but cannot be read.
Result<std::optional<std::string>> read_live_settings(const fs::path& file) {
  auto& files = platform::file_ops();
  auto in = files.open_read(file);
  if (!in) {
    const int code = in.error().os_code;
    if (code == platform::win32::kFileNotFound || code == platform::win32::kPathNotFound) {
      return std::optional<std::string>{};
    }
    return in.error();
  }
  std::string bytes;
  char buffer[64 * 1024];
  for (;;) {
    auto got = files.read(*in, buffer, sizeof buffer);
    if (!got) return got.error();
    if (*got == 0) break;
    bytes.append(buffer, *got);
  }
  return std::optional<std::string>(std::move(bytes));
}

Status write_whole_file(const fs::path& file, const std::string& bytes) {
  std::error_code ignored;
  if (fs::is_symlink(fs::symlink_status(file, ignored)))
    (void)platform::file_ops().remove_file(file);
  auto& files = platform::file_ops();
  auto out = files.open_write(file, 0600);
  if (!out) return out.error();
  if (auto written = files.write_all(*out, bytes); !written) return written;
  return out->close();
}

bool path_exists(const fs::path& path) { return platform::file_ops().status(path).ok(); }

// True when anything is at the path, a dangling link included.
bool anything_at(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

Result<InstalledGame> swap_install(std::string_view game_id, const fs::path& game_folder,
                                   const InstallTemporaries& temporaries, InstalledGame record) {
  const std::string id(game_id);

  // Carried into the new folder first, so no outcome below loses it.
  auto live = read_live_settings(game_folder / kLiveSettingsFileName);
  if (!live) {
    append_games_log("could not restore LIVE settings for " + id + ": " + live.error().message);
    return fail("cannot carry the LIVE settings over: " + live.error().message,
                live.error().os_code);
  }
  if (live->has_value()) {
    if (auto carried = write_whole_file(temporaries.unpacked / kLiveSettingsFileName, **live);
        !carried) {
      append_games_log("could not restore LIVE settings for " + id + ": " +
                       carried.error().message);
      return fail("cannot carry the LIVE settings over: " + carried.error().message,
                  carried.error().os_code);
    }
  }

  // The record goes in before the new folder becomes the game folder, so the
  // game folder never lacks one.
  record.size_on_disk = dir_size(temporaries.unpacked);
  if (auto written = store_installed_record(temporaries.unpacked, record); !written) {
    return written.error();
  }

  // A leftover of an interrupted swap may hold the only copy of the old
  // install: it is repaired, never simply deleted.
  if (anything_at(temporaries.old) || anything_at(temporaries.trash)) {
    repair_interrupted_swap(temporaries.old.parent_path(), temporaries.folder_name, false);
  }
  if (auto foreign = refuse_foreign_folder(game_folder, id); !foreign) return foreign.error();
  // A launch may have started the old files while the package downloaded.
  if (path_exists(game_folder) && game_runs_from(id, game_folder)) {
    append_games_log("install for " + id + " refused before the swap: the game is running");
    return fail("Close " + record.name + " before updating it.");
  }
  if (path_exists(game_folder)) {
    if (auto moved = rename_with_retry(game_folder, temporaries.old); !moved) {
      const std::string& reason = moved.error().message;
      if (auto locked = find_locked_binary(game_folder)) {
        return fail("cannot replace the current install - " + *locked + " is still in use." +
                    std::string(kInUseGap) + "Close it and try again (" + reason + ")");
      }
      return fail("cannot replace the current install (" + reason + ")");
    }
  }
  // The commit point.
  if (auto finalised = platform::file_ops().move(temporaries.unpacked, game_folder, false);
      !finalised) {
    (void)platform::file_ops().move(temporaries.old, game_folder, false);
    return fail("cannot finalise install: " + finalised.error().message);
  }
  if (anything_at(temporaries.old) &&
      platform::file_ops().move(temporaries.old, temporaries.trash, false)) {
    (void)platform::file_ops().remove_tree(temporaries.trash);
  }
  if (live->has_value()) append_games_log("preserved LIVE settings for " + id + " across install");
  return record;
}

}  // namespace zl::install
