#pragma once
// The body of the install_game command: refuses while the game runs or while
// an install of the same game folder is under way, runs install_package,
// reports the outcome once as an install-progress event (complete, paused or
// failed) and once in updater.log, and answers the installed record.

#include "install_manager/download_options.hpp"
#include "model/game_manifest.hpp"
#include "model/installed_game.hpp"
#include "model/result.hpp"

namespace zl::install {

Result<InstalledGame> install_game(const GameManifest& manifest,
                                   const DownloadOptions& options = {});

}  // namespace zl::install
