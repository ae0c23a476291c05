#pragma once
// The swap of a new install for the old one: the unpacked package
// ".{safe}.new" in the library folder becomes the game folder, the previous
// install goes through ".{safe}.old" and is removed. The game's LIVE
// settings file "zolvex-live-config.json" is carried into the new install
// before the old folder is touched; when it cannot be carried the install
// fails and the old folder stays as it was.

#include <filesystem>
#include <string_view>

#include "install_manager/install_temporaries.hpp"
#include "model/result.hpp"

namespace zl::install {

inline constexpr std::string_view kLiveSettingsFileName = "zolvex-live-config.json";

Status swap_install(std::string_view game_id, const std::filesystem::path& game_folder,
                    const InstallTemporaries& temporaries);

}  // namespace zl::install
