#pragma once
// The folder name of a game in the library: the game id with every character
// removed that is not an ASCII letter, an ASCII digit, "-" or "_".

#include <string>
#include <string_view>

namespace zl::install {

std::string safe_dir_name(std::string_view game_id);

// Answer of every command that derives a folder from an id whose folder name
// is empty (such an id would name the library folder itself).
inline constexpr std::string_view kInvalidGameIdMessage = "That game id is not valid.";

}  // namespace zl::install
