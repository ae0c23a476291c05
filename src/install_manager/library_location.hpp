#pragma once
// The library location: which folder is the current library (the stored
// value, the one-time move of library.txt into it, the default folder), the
// folders of the application-data folder, and the commands get_library_path
// and set_library_path. Synchronous; safe from any thread (no lock).

#include <filesystem>
#include <string>
#include <string_view>

#include "model/result.hpp"

namespace zl::install {

// The application-data folder: roaming application data followed by
// "com.zolvex.larkspin"; "unknown path" when it cannot be determined.
Result<std::filesystem::path> app_data_dir();

// app_data_dir followed by "games", "library-history.txt" or "library.txt";
// "no app data dir: {}" when it cannot be determined.
Result<std::filesystem::path> default_library_dir();
Result<std::filesystem::path> library_history_path();
Result<std::filesystem::path> legacy_library_file_path();

// The current library folder, created when missing (with the moves, log
// lines and fall-backs this involves).
Result<std::filesystem::path> library_folder_resolve();

// Command get_library_path: the current library folder's text.
Result<std::string> get_library_path();

// Command set_library_path: refuses a relative path and a folder inside an
// installed game's folder, checks that the folder can be created and
// written, remembers the old library and stores the new one.
Result<std::string> set_library_path(std::string_view path);

// Refusal of a relative library folder or move target.
inline constexpr std::string_view kFullLibraryPathMessage =
    "Choose a full folder path for the library.";

// Refusal of a library folder or move target holding a control character.
inline constexpr std::string_view kControlCharacterPathMessage =
    "A folder path cannot hold control characters.";

}  // namespace zl::install
