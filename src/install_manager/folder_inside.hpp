#pragma once
// Whether a folder lies inside another, and inside which installed game.

#include <filesystem>
#include <optional>
#include <string>

#include "model/installed_game.hpp"

namespace zl::install {

// True when `candidate` is `folder` or lies below it, both compared after
// resolving links and "..".
bool folder_lies_inside(const std::filesystem::path& candidate,
                        const std::filesystem::path& folder);

// The installed game (of any known library folder) whose folder holds
// `candidate` or is it; nothing when none does.
std::optional<InstalledGame> installed_game_around(const std::filesystem::path& candidate);

// Refusal of a library folder or move target inside an installed game.
std::string inside_game_message(const InstalledGame& game);

}  // namespace zl::install
