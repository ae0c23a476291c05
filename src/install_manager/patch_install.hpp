#pragma once
// The patch route: a patch archive offered from the installed version is
// downloaded into the library folder (".{safe}.patch"), checked against its
// published SHA-256 and written over the game's files in place. A patch only
// creates and overwrites; it never writes "zolvex-live-config.json". When
// every entry lies inside one folder that the game folder lacks, that
// wrapper folder is stripped from the entry paths.

#include <zip.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "install_manager/download_control.hpp"
#include "install_manager/download_options.hpp"
#include "install_manager/download_progress.hpp"
#include "install_manager/install_temporaries.hpp"
#include "model/game_manifest.hpp"
#include "model/result.hpp"

namespace zl::install {

Status apply_patch(std::string_view game_id, const GamePatch& patch,
                   const std::filesystem::path& game_folder, const InstallTemporaries& temporaries,
                   const DownloadControl& halt, const DownloadProgressSink& progress,
                   const DownloadOptions& options = {});

// The one first path component shared by every entry, when no entry is a
// file at the top and every name is safe; nothing otherwise or when empty.
std::optional<std::string> single_top_folder(zip_t* archive);

}  // namespace zl::install
