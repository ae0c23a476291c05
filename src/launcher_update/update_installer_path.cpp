#include "launcher_update/update_installer_path.hpp"

#include <system_error>

#include "config/app_config.hpp"
#include "core/text_file.hpp"
#include "platform/known_folders.hpp"

namespace zl::update {

Result<std::filesystem::path> update_installer_path() {
  const std::filesystem::path cache_base = platform::app_cache();
  if (cache_base.empty()) return fail("no cache directory: unknown path");
  const std::filesystem::path folder = cache_base / config::kIdentifier / "updates";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec)
    return fail("cannot create " + folder.string() + ": " + core::system_error_text(ec),
                ec.value());
  return folder / kInstallerFileName;
}

}  // namespace zl::update
