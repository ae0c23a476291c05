#include "install_manager/install_package.hpp"

#include <system_error>

#include "core/path_text.hpp"
#include "core/text_file.hpp"
#include "install_manager/dir_size.hpp"
#include "install_manager/file_in_use.hpp"
#include "install_manager/full_install.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/install_log.hpp"
#include "install_manager/install_progress.hpp"
#include "install_manager/install_swap.hpp"
#include "install_manager/installed_records.hpp"
#include "install_manager/library_location.hpp"
#include "install_manager/library_roots.hpp"
#include "install_manager/patch_install.hpp"
#include "platform/clock.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;

bool path_exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

void forward_install_progress(const InstallProgress& progress) { emit_install_progress(progress); }

bool patch_applies(const GameManifest& manifest, const fs::path& game_folder) {
  if (!manifest.patch) return false;
  auto record = read_installed_record(manifest.id);
  return record && record->version == manifest.patch->fromVersion && path_exists(game_folder);
}

}  // namespace

Status write_installed_record(const InstalledGame& record) {
  auto folder = game_dir(record.id);
  if (!folder) return folder.error();
  // Written beside the record and renamed over it, so a crash never leaves a torn record.
  const auto written =
      core::replace_file_bytes(*folder / "installed.json", write_installed_record_json(record));
  if (!written) return fail("cannot write install record: " + written.message());
  return {};
}

Result<InstalledGame> install_package(const GameManifest& manifest,
                                      const DownloadOptions& options) {
  const std::string& id = manifest.id;
  auto game_folder = game_dir(id);
  if (!game_folder) return game_folder.error();
  auto library = library_folder_resolve();
  if (!library) return library.error();

  if (path_exists(*game_folder)) {
    if (auto locked = find_locked_binary(*game_folder)) {
      append_games_log("install for " + id + " refused: " + *locked + " is in use");
      return fail(manifest.name + " is open - close it and try again (" + *locked + " is in use).");
    }
  }

  bool patched = false;
  if (patch_applies(manifest, *game_folder)) {
    auto applied =
        apply_patch(id, *manifest.patch, *game_folder, *library, forward_install_progress, options);
    if (applied) {
      patched = true;
    } else if (is_paused_marker(applied.message())) {
      return applied.error();
    } else {
      append_games_log("patch failed for " + id + ", falling back to full: " + applied.message());
    }
  }
  if (!patched) {
    if (auto prepared = prepare_full_install(id, manifest.download, *library,
                                             forward_install_progress, options);
        !prepared) {
      return prepared.error();
    }
    if (auto swapped = swap_install(id, *game_folder, *library); !swapped) return swapped.error();
  }

  InstalledGame record{manifest.id,
                       manifest.name,
                       manifest.version,
                       manifest.executable,
                       core::path_text(*game_folder),
                       dir_size(*game_folder),
                       std::to_string(platform::clock().unix_seconds())};
  if (auto written = write_installed_record(record); !written) return written.error();
  return record;
}

}  // namespace zl::install
