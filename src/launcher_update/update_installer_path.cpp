/*
 * Builds the installer's path under the application cache and makes sure its folder exists, so
 * that a caller can write there at once; the installer file itself is neither created nor looked
 * for.
 */
#include "launcher_update/update_installer_path.hpp"

#include <system_error>

#include "config/app_config.hpp"
#include "core/text_file.hpp"
#include "platform/file_ops.hpp"
#include "platform/known_folders.hpp"

namespace zl::update {

Result<std::filesystem::path> update_installer_path() {
  const std::filesystem::path cache_base = platform::app_cache();
  if (cache_base.empty()) return fail("no cache directory: unknown path");
  const std::filesystem::path folder = cache_base / config::kIdentifier / "updates";
  // The system error code travels beside the text, so callers that return this error whole keep
  // both.
  if (auto created = platform::file_ops().make_folders(folder); !created)
    return fail("cannot create " + folder.string() + ": " + created.message(),
                created.error().os_code);
  return folder / kInstallerFileName;
}

}  // namespace zl::update
