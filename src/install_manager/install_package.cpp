#include "install_manager/install_package.hpp"

#include <system_error>

#include "core/path_text.hpp"
#include "core/text_file.hpp"
#include "install_manager/dir_size.hpp"
#include "install_manager/download_control.hpp"
#include "install_manager/file_in_use.hpp"
#include "install_manager/foreign_folder.hpp"
#include "install_manager/full_install.hpp"
#include "install_manager/game_executable.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/install_log.hpp"
#include "install_manager/install_progress.hpp"
#include "install_manager/install_swap.hpp"
#include "install_manager/install_temporaries.hpp"
#include "install_manager/installed_record_file.hpp"
#include "install_manager/library_location.hpp"
#include "install_manager/library_roots.hpp"
#include "install_manager/patch_install.hpp"
#include "install_manager/running_game_guard.hpp"
#include "install_manager/swap_repair.hpp"
#include "platform/clock.hpp"
#include "platform/file_ops.hpp"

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
  auto record = load_installed_record(game_folder).record;
  return record && record->version == manifest.patch->fromVersion && path_exists(game_folder);
}

// The record of the manifest's version in the game folder, taken now; its
// size is measured by the caller.
InstalledGame new_record(const GameManifest& manifest, const fs::path& game_folder) {
  return InstalledGame{manifest.id,
                       manifest.name,
                       manifest.version,
                       manifest.executable,
                       core::path_text(game_folder),
                       0,
                       std::to_string(platform::clock().unix_seconds())};
}

// The patch when it applies (else the full package), unpacked and swapped in.
Result<PackageInstall> install_into(const GameManifest& manifest, const DownloadOptions& options,
                                    const InstallTemporaries& temporaries,
                                    const fs::path& game_folder) {
  const std::string& id = manifest.id;
  // One token for the whole install: every step reads it, and it follows the
  // id's pause and cancel marks.
  const DownloadControl halt = DownloadControl::following_marks(id);
  if (patch_applies(manifest, game_folder)) {
    auto applied = apply_patch(id, *manifest.patch, game_folder, temporaries, halt,
                               forward_install_progress, options);
    if (applied) {
      make_owner_executable(game_folder, manifest.executable);
      InstalledGame record = new_record(manifest, game_folder);
      record.size_on_disk = dir_size(game_folder);
      if (auto written = store_installed_record(game_folder, record); !written) {
        return written.error();
      }
      return PackageInstall{std::move(record), {}};
    }
    if (is_paused_stop(applied.error())) return applied.error();
    // A game that runs now is not updated by the full package either.
    if (game_runs_from(id, game_folder)) return applied.error();
    append_games_log("patch failed for " + id + ", falling back to full: " + applied.message());
  }
  if (auto prepared = prepare_full_install(id, manifest.download, temporaries, halt,
                                           forward_install_progress, options);
      !prepared) {
    return prepared.error();
  }
  make_owner_executable(temporaries.unpacked, manifest.executable);
  auto swapped = swap_install(id, game_folder, temporaries, new_record(manifest, game_folder));
  // A refused swap leaves the previous install as it was; its complete
  // unpacked folder and package are no use to anyone and go at once.
  if (!swapped) {
    (void)platform::file_ops().remove_file(temporaries.download);
    if (path_exists(temporaries.unpacked)) {
      (void)platform::file_ops().remove_tree(temporaries.unpacked);
    }
    return swapped.error();
  }
  return PackageInstall{std::move(*swapped), temporaries.download};
}

void discard_downloads(const InstallTemporaries& temporaries) {
  auto& files = platform::file_ops();
  for (const fs::path& file : {temporaries.download, temporaries.patch, temporaries.parts}) {
    if (path_exists(file)) (void)files.remove_file(file);
  }
}

}  // namespace

Result<PackageInstall> install_package(const GameManifest& manifest,
                                       const DownloadOptions& options) {
  const std::string& id = manifest.id;
  auto library = library_folder_resolve();
  if (!library) return library.error();
  // L and the temporaries, then G, are fixed here, once, for the whole install.
  InstallTemporaries temporaries = install_temporaries(*library, id);
  // What an interrupted swap left is put right first: it may hold the game
  // folder itself (install_game holds the install mark of this folder).
  if (!temporaries.folder_name.empty()) {
    repair_interrupted_swap(*library, temporaries.folder_name, false);
  }
  auto game_folder = game_dir(id);
  if (!game_folder) return game_folder.error();
  // The swap renames on the game folder's own file system: its new folder
  // and the old one's temporaries lie beside it, wherever the library is now
  // (the downloads stay in the library).
  if (const fs::path games_root = game_folder->parent_path(); games_root != *library) {
    if (!temporaries.folder_name.empty()) {
      repair_interrupted_swap(games_root, temporaries.folder_name, false);
    }
    const InstallTemporaries beside = install_temporaries(games_root, id);
    temporaries.unpacked = beside.unpacked;
    temporaries.old = beside.old;
    temporaries.trash = beside.trash;
  }

  if (path_exists(*game_folder)) {
    if (auto locked = find_locked_binary(*game_folder)) {
      append_games_log("install for " + id + " refused: " + *locked + " is in use");
      return fail(manifest.name + " is open - close it and try again (" + *locked + " is in use).");
    }
  }

  // Installing must never replace a folder of the user's own.
  if (auto foreign = refuse_foreign_folder(*game_folder, id); !foreign) return foreign.error();

  auto installed = install_into(manifest, options, temporaries, *game_folder);
  // A cancelled download is not resumed: its bytes and resume file go (a
  // pause keeps them).
  if (!installed && is_cancelled_stop(installed.error())) discard_downloads(temporaries);
  return installed;
}

}  // namespace zl::install
