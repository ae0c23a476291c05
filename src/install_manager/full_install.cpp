#include "install_manager/full_install.hpp"

#include <system_error>
#include <thread>

#include "install_manager/archive_entry.hpp"
#include "install_manager/byte_size_text.hpp"
#include "install_manager/extraction_plan.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/parallel_unpack.hpp"
#include "install_manager/verified_download.hpp"
#include "install_manager/zip_handles.hpp"
#include "platform/file_ops.hpp"
#include "platform/mounted_volumes.hpp"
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

  const std::vector<std::string> names = stored_entry_names(archive_path, archive->get());
  auto plan = plan_extraction(names);
  if (!plan) return fail(std::string(kUnsafePackageMessage));
  // What the archive declares must fit before anything is written (each
  // entry is held to its declared size while it is written).
  const std::uint64_t declared = zip_content_bytes(archive->get());
  if (auto space = platform::volume_table().space(folder.string());
      space && declared > space->available) {
    remove_quietly(folder);
    return fail("not enough room: the game needs " + byte_size_text(declared) + ", " +
                byte_size_text(space->available) + " is free");
  }
  if (!workers) {
    std::uint64_t name_bytes = 0;
    for (const std::string& name : names) name_bytes += name.size();
    workers = unpack_worker_count(std::thread::hardware_concurrency(),
                                  UnpackSize{plan->groups.size(), names.size(),
                                             zip_content_bytes(archive->get()), name_bytes});
  }
  auto unpacked = unpack_planned(PlannedUnpack{game_id, archive_path, *plan, folder, progress},
                                 std::move(*archive), *workers);
  if (!unpacked && is_cancelled_stop(unpacked.error())) {
    remove_quietly(folder);
    remove_quietly(archive_path);
  }
  // A package that inflates past what it declared may have filled the disk:
  // its partial folder goes at once.
  if (!unpacked && unpacked.message().ends_with(kEntryPastDeclaredSize)) remove_quietly(folder);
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
