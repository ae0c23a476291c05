#include "install_manager/full_install.hpp"

#include <system_error>
#include <thread>

#include "install_manager/extraction_plan.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/parallel_unpack.hpp"
#include "install_manager/verified_download.hpp"
#include "install_manager/zip_handles.hpp"
#include "install_manager/zip_raw_names.hpp"
#include "platform/file_ops.hpp"
#include "platform/os_error.hpp"

namespace zl::install {
namespace {

void remove_quietly(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace

Status unpack_full_package(std::string_view game_id, const std::filesystem::path& archive_path,
                           const std::filesystem::path& folder,
                           const DownloadProgressSink& progress,
                           std::optional<std::size_t> workers) {
  remove_quietly(folder);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return fail("cannot create install dir: " + platform::os_error_text(error.value()));

  if (auto readable = platform::file_ops().open_read(archive_path); !readable) {
    return fail("cannot read download: " + readable.error().message, readable.error().os_code);
  }
  auto archive = open_zip_archive(archive_path);
  if (!archive) return fail("not a valid game package: " + archive.error().message);

  // The directory read directly gives the stored names and lets the workers
  // read entries without a libzip handle each; libzip's names otherwise.
  auto directory = read_zip_directory(archive_path);
  if (directory && directory->size() != zip_entry_count(archive->get())) directory.reset();
  std::vector<std::string> names;
  if (directory) {
    names.reserve(directory->size());
    for (const ZipDirectoryEntry& entry : *directory) names.push_back(entry.name);
  } else {
    names = stored_entry_names(archive_path, archive->get());
  }
  auto plan = plan_extraction(names);
  if (!plan) return fail(std::string(kUnsafePackageMessage));
  if (!workers) {
    UnpackSize size{plan->groups.size(), names.size(), 0, 0};
    for (const std::string& name : names) size.name_bytes += name.size();
    if (directory) {
      for (const ZipDirectoryEntry& entry : *directory) size.content_bytes += entry.size;
      size.read_directly = true;
    } else {
      size.content_bytes = zip_content_bytes(archive->get());
    }
    workers = unpack_worker_count(std::thread::hardware_concurrency(), size);
  }
  std::error_code size_error;
  const std::uint64_t archive_size = std::filesystem::file_size(archive_path, size_error);
  PlannedUnpack job{game_id, archive_path, *plan, folder, progress};
  if (directory && !size_error) {
    job.directory = &*directory;
    job.archive_size = archive_size;
  }
  auto unpacked = unpack_planned(job, std::move(*archive), *workers);
  if (!unpacked && is_cancelled_marker(unpacked.message())) {
    remove_quietly(folder);
    remove_quietly(archive_path);
  }
  return unpacked;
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
