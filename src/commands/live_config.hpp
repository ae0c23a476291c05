#pragma once
// The LIVE settings file of a game (zolvex-live-config.json beside its
// executable), which the page reads and writes whole, and the page's reads
// of the launcher's log files. The content is stored byte for byte.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/result.hpp"

namespace zl::games {

// The folder of the game's executable joined with "zolvex-live-config.json".
Result<std::filesystem::path> live_config_path(std::string_view game_id);

// The file's text, or nothing when there is no file.
Result<std::optional<std::string>> read_game_live_config(std::string_view game_id);

// Writes the text to zolvex-live-config.json.tmp, then renames it over the
// file, so a reader never sees half a file.
Status write_game_live_config(std::string_view game_id, std::string_view json);

// The text of launcher.log, updater.log or games.log ("" when unreadable);
// any other name answers "unknown log file: {}".
Result<std::string> read_log_file(std::string_view name);

}  // namespace zl::games
