#pragma once
// The Linux places of the Windows known folders the launcher uses.

#include <filesystem>

namespace zl::platform {

// Roaming application data: $APPDATA, else $XDG_DATA_HOME, else ~/.local/share.
// Empty values count as unset. Callers append the application identifier.
std::filesystem::path roaming_app_data();

// Local application data (the logs live here): $LOCALAPPDATA, else
// $XDG_STATE_HOME, else ~/.local/state. Empty when none of these is known.
std::filesystem::path local_app_data();

// The base of the application cache folder: $XDG_CACHE_HOME, else ~/.cache;
// callers append the application identifier.
std::filesystem::path app_cache();

// The user's configuration folder (the registry store lives under it):
// $XDG_CONFIG_HOME, else ~/.config. Empty when neither is known.
std::filesystem::path user_config();

}  // namespace zl::platform
