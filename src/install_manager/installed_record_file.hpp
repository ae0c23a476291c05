#pragma once
// The installed record's file, "installed.json" at the top of a game folder:
// the one place that names, reads, writes and rewrites it.

#include <filesystem>
#include <optional>
#include <string_view>

#include "model/installed_game.hpp"
#include "model/result.hpp"

namespace zl::install {

inline constexpr std::string_view kInstalledRecordFileName = "installed.json";
inline constexpr std::string_view kUnreadableRecordMessage = "installed.json is unreadable";

// The record file of a game folder.
std::filesystem::path installed_record_path(const std::filesystem::path& game_folder);

// True when the record file's metadata can be read (links followed).
bool has_installed_record(const std::filesystem::path& game_folder);

// The record of a text: any number of leading byte-order marks skipped, one
// InstalledGame, only JSON white space after it; nothing on any error.
std::optional<InstalledGame> parse_installed_record(std::string_view text);

// What a game folder's record file holds.
struct StoredRecord {
  bool readable = false;                // the file could be read as UTF-8 text
  std::optional<InstalledGame> record;  // and parsed as a record
};
StoredRecord load_installed_record(const std::filesystem::path& game_folder);

// The folder's record when it is the launcher's: it reads as a record and
// its id maps to the folder's name (safe_dir_name); nothing otherwise.
std::optional<InstalledGame> own_installed_record(const std::filesystem::path& game_folder);

// The folder's own record when it is the record of `game_id` (byte for byte).
std::optional<InstalledGame> record_of_game(const std::filesystem::path& game_folder,
                                            std::string_view game_id);

// Writes the record (the indented form) into the game folder, through a
// temporary file renamed over the old record; "cannot write install record: {}".
Status store_installed_record(const std::filesystem::path& game_folder,
                              const InstalledGame& record);

// Points the record's install_path at the folder it now lies in; a record
// that cannot be read or written is left as it is.
void rewrite_install_path(const std::filesystem::path& game_folder);

}  // namespace zl::install
