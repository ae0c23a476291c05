/*
 * Reads and replaces the settings file beside a game's executable, and reads the launcher's logs.
 * Both settings functions go through live_config_path first, so a game whose executable cannot be
 * resolved fails before its settings file is touched.
 */
#include "commands/live_config.hpp"

#include <algorithm>
#include <array>

#include "core/log_writer.hpp"
#include "core/path_text.hpp"
#include "core/text_file.hpp"
#include "install_manager/installed_records.hpp"
#include "model/shown_value.hpp"
#include "platform/atomic_replace.hpp"
#include "platform/known_folders.hpp"

namespace zl::games {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kConfigFileName = "zolvex-live-config.json";

}  // namespace

Result<fs::path> live_config_path(std::string_view game_id) {
  auto executable = install::installed_executable_path(game_id);
  if (!executable.ok()) return executable.error();
  // A bare file name such as "game" has no parent, so there would be no folder to join the
  // settings name to.
  if (!executable->has_parent_path()) {
    return fail(core::path_text(*executable) + " has no parent directory");
  }
  return executable->parent_path() / kConfigFileName;
}

Result<std::optional<std::string>> read_game_live_config(std::string_view game_id) {
  const auto path = live_config_path(game_id);
  if (!path.ok()) return path.error();
  std::error_code ec;
  const auto status = fs::status(*path, ec);
  // A failed status query counts as no file too; an error is left for a file that was found but
  // could not be read.
  if (ec || !fs::exists(status)) return std::optional<std::string>();
  auto text = core::read_utf8_file(*path);
  if (!text.ok()) return fail("could not read " + core::path_text(*path) + ": " + text.message());
  return std::optional<std::string>(std::move(text).value());
}

Status write_game_live_config(std::string_view game_id, std::string_view json) {
  const auto path = live_config_path(game_id);
  if (!path.ok()) return path.error();
  fs::path temporary = *path;
  // Only the last extension is replaced, and the missing dot is added: "zolvex-live-config.json"
  // becomes "zolvex-live-config.json.tmp". It stays in the same folder, hence normally on the same
  // file system, which an atomic rename needs.
  temporary.replace_extension("json.tmp");
  // A returned value means failure, and its step decides which path the message names. Mode 0600
  // lets only the owner read and write the file.
  if (auto failed = platform::replace_file_atomically(*path, temporary, json, false, 0600)) {
    if (failed->step == platform::ReplaceStep::write) {
      return fail("could not write " + core::path_text(temporary) + ": " + failed->error.message);
    }
    return fail("could not replace " + core::path_text(*path) + ": " + failed->error.message);
  }
  core::append_log("games.log", "wrote LIVE config for " + std::string(game_id));
  return {};
}

Result<std::string> read_log_file(std::string_view name) {
  constexpr std::array<std::string_view, 3> kLogNames{"launcher.log", "updater.log", "games.log"};
  // The name must equal a listed one exactly, so "../games.log" is refused before anything is
  // joined to the logs folder.
  if (std::find(kLogNames.begin(), kLogNames.end(), name) == kLogNames.end()) {
    return fail("unknown log file: " + shown_value(name));
  }
  auto text = core::read_utf8_file(core::logs_dir() / name);
  return text.ok() ? std::move(text).value() : std::string();
}

}  // namespace zl::games
