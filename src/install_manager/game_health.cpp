/*
 * Compares a game's folder on disk with its stored record and answers a verdict with a detail
 * text. An id without a readable record of its own is an error, while damage to the install is
 * reported inside a successful result. The checks go from folder to executable to size; the first
 * that fails supplies the detail, and ok is set only when none does.
 */
#include "install_manager/game_health.hpp"

#include <filesystem>
#include <limits>

#include "core/text_file.hpp"
#include "install_manager/dir_size.hpp"
#include "install_manager/installed_records.hpp"
#include "install_manager/library_roots.hpp"
#include "model/shown_value.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;

// Only a shortfall counts: with 10000 bytes recorded, 5904 on disk passes and 5903 does not.
constexpr std::uint64_t kSizeTolerance = 4096;

// Links are followed, so one whose target is gone counts as missing.
bool metadata_readable(const fs::path& path) {
  std::error_code ec;
  const auto status = fs::status(path, ec);
  return !ec && fs::exists(status);
}

// Caps at the maximum, since a wrapped sum would make a huge folder look too small.
std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
  return a > std::numeric_limits<std::uint64_t>::max() - b
             ? std::numeric_limits<std::uint64_t>::max()
             : a + b;
}

}  // namespace

Result<GameHealth> check_game_health(std::string_view game_id) {
  const auto folder = game_dir(game_id);
  if (!folder.ok()) return folder.error();
  const StoredRecord stored = load_installed_record(*folder);
  if (!stored.readable) return fail(shown_value(game_id) + " is not installed");
  const auto& record = stored.record;
  if (!record) return fail(std::string(kUnreadableRecordMessage));
  // The folder of another id with the same folder name ("ab" for "a.b").
  if (record->id != game_id) return fail(shown_value(game_id) + " is not installed");

  GameHealth health;
  health.id = std::string(game_id);
  health.installedVersion = record->version;
  health.recordedSize = record->size_on_disk;
  if (!metadata_readable(*folder)) {
    health.missingDir = true;
    health.detail = "install directory is gone";
    return health;
  }
  // The rule launch_game applies: an executable outside the folder cannot start.
  const auto executable = executable_in_folder(record->executable);
  health.missingExecutable = !executable || !metadata_readable(*folder / *executable);
  // Measured even when the executable is missing, so that result carries the size too.
  health.sizeOnDisk = dir_size(*folder);
  if (health.missingExecutable) {
    health.detail = "executable " + record->executable + " is missing";
  } else if (saturating_add(health.sizeOnDisk, kSizeTolerance) < health.recordedSize) {
    health.detail = std::to_string(health.sizeOnDisk) + " bytes on disk, " +
                    std::to_string(health.recordedSize) + " expected";
  } else {
    health.detail = "intact";
    health.ok = true;
  }
  return health;
}

}  // namespace zl::install
