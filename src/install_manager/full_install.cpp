#include "install_manager/full_install.hpp"

#include <system_error>

#include "install_manager/archive_entry.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/verified_download.hpp"
#include "install_manager/zip_handles.hpp"
#include "platform/file_ops.hpp"
#include "platform/os_error.hpp"

namespace zl::install {
namespace {

void report(const DownloadProgressSink& progress, InstallProgress value) {
  if (progress) progress(value);
}

void remove_quietly(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace

Status unpack_full_package(std::string_view game_id, const std::filesystem::path& archive_path,
                           const std::filesystem::path& folder,
                           const DownloadProgressSink& progress) {
  remove_quietly(folder);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return fail("cannot create install dir: " + platform::os_error_text(error.value()));

  if (auto readable = platform::file_ops().open_read(archive_path); !readable) {
    return fail("cannot read download: " + readable.error().message, readable.error().os_code);
  }
  auto archive = open_zip_archive(archive_path);
  if (!archive) return fail("not a valid game package: " + archive.error().message);

  const std::uint64_t total = zip_entry_count(archive->get());
  const std::vector<std::string> names = stored_entry_names(archive_path, archive->get());
  for (std::uint64_t index = 0; index < total; ++index) {
    if (is_cancelled(game_id)) {
      remove_quietly(folder);
      remove_quietly(archive_path);
      return fail(std::string(kCancelledMarker));
    }
    auto entry = open_zip_entry(archive->get(), index);
    if (!entry) return fail("bad archive entry: " + entry.error().message);
    const std::string& name = names[index];
    auto relative = safe_entry_path(name);
    if (!relative) return fail(std::string(kUnsafePackageMessage));
    if (auto written =
            write_archive_entry(entry->get(), is_directory_entry(name), folder / *relative,
                                "extract failed: ", zip_entry_unix_mode(archive->get(), index));
        !written) {
      return written;
    }
    if (index % 16 == 0 || index + 1 == total) {
      report(progress,
             InstallProgress{std::string(game_id), InstallProgress::Extracting{index + 1, total}});
    }
  }
  return {};
}

Status prepare_full_install(std::string_view game_id, const GameDownload& package,
                            const InstallTemporaries& temporaries,
                            const DownloadProgressSink& progress, const DownloadOptions& options) {
  const VerifiedDownload download{
      "download",           package.url,       package.size,           package.sha256,
      temporaries.download, temporaries.parts, kCorruptPackageMessage, true};
  if (auto verified = download_and_verify(game_id, download, progress, options); !verified) {
    return verified;
  }
  if (auto unpacked =
          unpack_full_package(game_id, temporaries.download, temporaries.unpacked, progress);
      !unpacked) {
    return unpacked;
  }
  remove_quietly(temporaries.download);
  return {};
}

}  // namespace zl::install
