#include "install_manager/library_location.hpp"

#include "core/path_text.hpp"
#include "core/text_file.hpp"
#include "core/unicode_trim.hpp"
#include "install_manager/folder_equality.hpp"
#include "install_manager/folder_inside.hpp"
#include "install_manager/install_log.hpp"
#include "install_manager/library_history.hpp"
#include "install_manager/library_registry.hpp"
#include "install_manager/write_probe.hpp"
#include "model/shown_value.hpp"
#include "platform/file_ops.hpp"
#include "platform/known_folders.hpp"
#include "platform/os_error.hpp"
#include "platform/private_folder.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAppIdentifier = "com.zolvex.larkspin";

// The application-data folder is used only as a folder of its own: a link
// or a file in its place is refused, naming it, and nothing goes through it.
Status refuse_unusable(const fs::path& folder) {
  std::error_code ec;
  const auto status = fs::symlink_status(folder, ec);
  if (ec || !fs::exists(status) || fs::is_directory(status)) return {};
  return fail("cannot use " + core::path_text(folder) + ": " + platform::os_error_text(ENOTDIR),
              platform::win32_code_from_errno(ENOTDIR));
}

Result<fs::path> in_app_data(std::string_view name) {
  auto dir = app_data_dir();
  if (!dir.ok()) return fail("no app data dir: " + dir.message());
  if (auto usable = refuse_unusable(*dir); !usable) return usable.error();
  return *dir / name;
}

// True when the path names a regular file itself, not a link to one.
bool is_plain_file(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(path, ec)) && !ec;
}

// The stored library, else the text of library.txt moved into the store.
// Only a regular file is read, and a text that is no full folder path
// (relative, or holding a control character) counts as unreadable.
std::optional<std::string> configured_library() {
  if (auto stored = read_library_path()) return stored;
  const auto legacy = legacy_library_file_path();
  if (!legacy.ok() || !is_plain_file(*legacy)) return std::nullopt;
  const auto text = core::read_utf8_file(*legacy);
  if (!text.ok()) return std::nullopt;
  const std::string trimmed(core::trim_unicode_space(*text));
  if (trimmed.empty() || holds_control_character(trimmed) || !fs::path(trimmed).is_absolute()) {
    return std::nullopt;
  }
  const auto saved = save_library_path(trimmed);
  if (saved.ok()) {
    (void)platform::file_ops().remove_file(*legacy);
    append_games_log("library " + trimmed + " moved into the registry");
  } else {
    append_games_log("could not move the library into the registry: " + saved.message());
  }
  return trimmed;
}

}  // namespace

Result<fs::path> app_data_dir() {
  const fs::path roaming = platform::roaming_app_data();
  if (roaming.empty()) return fail("unknown path");
  return roaming / kAppIdentifier;
}

namespace {
// The default library lies in the application-data folder, which is made
// private before anything is created in it.
Result<fs::path> private_default_library() {
  auto dir = app_data_dir();
  if (dir.ok()) {
    if (auto made = platform::make_private_folder(*dir); !made) {
      return fail("cannot use " + core::path_text(*dir) + ": " + made.message(),
                  made.error().os_code);
    }
  }
  return default_library_dir();
}
}  // namespace

Result<fs::path> default_library_dir() { return in_app_data("games"); }
Result<fs::path> library_history_path() { return in_app_data("library-history.txt"); }
Result<fs::path> legacy_library_file_path() { return in_app_data("library.txt"); }

Result<fs::path> library_folder_resolve() {
  fs::path candidate;
  if (const auto configured = configured_library()) {
    candidate = *configured;
    if (!platform::file_ops().make_folders(candidate)) {
      append_games_log("library " + core::path_text(candidate) +
                       " is unreachable; falling back to the default");
      auto fallback = private_default_library();
      if (!fallback.ok()) return fallback.error();
      candidate = *fallback;
    }
  } else {
    auto fallback = private_default_library();
    if (!fallback.ok()) return fallback.error();
    candidate = *fallback;
  }
  if (auto created = platform::file_ops().make_folders(candidate); !created)
    return fail("cannot create " + core::path_text(candidate) + ": " + created.message());
  return candidate;
}

Result<std::string> get_library_path() {
  auto library = library_folder_resolve();
  if (!library.ok()) return library.error();
  return core::path_text(*library);
}

Result<std::string> set_library_path(std::string_view path) {
  const std::string folder(core::trim_unicode_space(path));
  if (folder.empty()) return fail("Choose a folder for the library.");
  if (holds_control_character(folder)) return fail(std::string(kControlCharacterPathMessage));
  // A relative path would name a folder below wherever the launcher runs.
  if (!fs::path(folder).is_absolute()) return fail(std::string(kFullLibraryPathMessage));
  // Uninstalling that game would delete the library with it.
  if (auto around = installed_game_around(folder)) return fail(inside_game_message(*around));
  if (auto created = platform::file_ops().make_folders(folder); !created)
    return fail("cannot use " + shown_value(folder) + ": " + created.message());
  if (const auto written = probe_write(folder); !written.ok()) {
    return fail("cannot write to " + shown_value(folder) + ": " + written.message());
  }

  if (const auto old_library = library_folder_resolve(); old_library.ok()) {
    if (!same_folder(core::path_text(*old_library), folder)) remember_library(*old_library);
  }
  if (const auto saved = save_library_path(folder); !saved.ok()) return saved.error();
  append_games_log("library set to " + cut_value(folder));
  return folder;
}

}  // namespace zl::install
