#pragma once
// The swap of a new install for the old one, in this order: the game's LIVE
// settings file "zolvex-live-config.json" is carried into the unpacked
// package ".{safe}.new" (when it cannot be carried the install fails and the
// old folder stays as it was); the installed record, its size_on_disk
// measured there, is written into ".new" ("cannot write install record: {}",
// the game folder untouched); a leftover ".{safe}.old" is repaired
// (swap_repair.hpp), never simply deleted; a game folder that is not a game
// is refused (foreign_folder.hpp); the game folder becomes ".{safe}.old";
// ".new" becomes the game folder (the commit point; on failure ".old" is
// moved back); ".old" goes to ".{safe}.trash", which is removed.

#include <filesystem>
#include <string_view>

#include "install_manager/install_temporaries.hpp"
#include "model/installed_game.hpp"
#include "model/result.hpp"

namespace zl::install {

inline constexpr std::string_view kLiveSettingsFileName = "zolvex-live-config.json";

// Answers the record as written (with its measured size).
Result<InstalledGame> swap_install(std::string_view game_id,
                                   const std::filesystem::path& game_folder,
                                   const InstallTemporaries& temporaries, InstalledGame record);

}  // namespace zl::install
