#pragma once
// install_package: the install pipeline. Repairs what an interrupted swap
// left (swap_repair.hpp), resolves the game folder, the library folder and
// the temporaries once, refuses a folder that is not a game and while a
// program file at the top of the game folder is in use, applies a patch
// offered from the installed version in place (falling back to the full
// package on any failure but a pause), or downloads, unpacks and swaps in
// the full package; the installed record goes into the game folder resolved
// at the start and is answered, with the full package it no longer needs:
// the caller removes that after it has reported the install complete, since
// dropping a package of a few GiB from the page cache and the disk takes a
// good part of a second. Progress goes to the page as
// install-progress events. Runs under install_game's install mark; blocks
// the calling runtime task.

#include <filesystem>

#include "install_manager/download_options.hpp"
#include "model/game_manifest.hpp"
#include "model/installed_game.hpp"
#include "model/result.hpp"

namespace zl::install {

struct PackageInstall {
  InstalledGame record;
  std::filesystem::path spent_package;  // empty when a patch was applied in place
};

Result<PackageInstall> install_package(const GameManifest& manifest,
                                       const DownloadOptions& options = {});

}  // namespace zl::install
