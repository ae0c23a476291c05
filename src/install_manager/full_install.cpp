#include "install_manager/full_install.hpp"

#include <algorithm>
#include <future>
#include <limits>
#include <system_error>
#include <thread>

#include "install_manager/archive_entry.hpp"
#include "install_manager/extraction_plan.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/parallel_unpack.hpp"
#include "install_manager/room_check.hpp"
#include "install_manager/verified_download.hpp"
#include "install_manager/zip_direct_reader.hpp"
#include "install_manager/zip_handles.hpp"
#include "install_manager/zip_raw_names.hpp"
#include "platform/file_ops.hpp"
#include "platform/os_error.hpp"

namespace zl::install {
namespace {

void remove_quietly(const std::filesystem::path& path) {
  (void)platform::file_ops().remove_entry(path);
}

// The uncompressed sizes the directory declares, added up (held at the
// largest value rather than wrapping, so that no sum of huge sizes fits).
std::uint64_t declared_bytes(const std::vector<ZipDirectoryEntry>& directory) {
  std::uint64_t bytes = 0;
  for (const ZipDirectoryEntry& entry : directory) {
    bytes = entry.size > std::numeric_limits<std::uint64_t>::max() - bytes
                ? std::numeric_limits<std::uint64_t>::max()
                : bytes + entry.size;
  }
  return bytes;
}

// The unpacking through libzip's reading of the directory.
Status unpack_through_libzip(std::string_view game_id, const std::filesystem::path& archive_path,
                             const std::filesystem::path& folder, const DownloadControl& halt,
                             const DownloadProgressSink& progress,
                             std::optional<std::size_t> workers) {
  auto archive = open_zip_archive(archive_path);
  if (!archive) return fail("not a valid game package: " + archive.error().message);
  const std::vector<std::string> names = stored_entry_names(archive_path, archive->get());
  auto plan = plan_extraction(names);
  if (!plan) return fail(std::string(kUnsafePackageMessage));
  const std::uint64_t declared = zip_content_bytes(archive->get());
  if (auto refused = room_refusal(declared, folder)) {
    remove_quietly(folder);
    return *refused;
  }
  if (!workers) {
    UnpackSize size{plan->groups.size(), names.size(), declared, 0};
    for (const std::string& name : names) size.name_bytes += name.size();
    workers = unpack_worker_count(std::thread::hardware_concurrency(), size);
  }
  return unpack_planned(PlannedUnpack{game_id, halt, archive_path, *plan, folder, progress},
                        std::move(*archive), *workers);
}

// The unpacking from the directory read directly, when it reads and holds
// only stored or deflated, unencrypted entries. libzip's open of the archive
// (its verdict on the archive, which reads the whole directory again at some
// cost per entry) runs beside the unpacking, and its failure is answered as
// before; should libzip count other entries, the folder is emptied and
// unpacked through libzip. Nothing when the directory does not serve.
std::optional<Status> unpack_directly(std::string_view game_id,
                                      const std::filesystem::path& archive_path,
                                      const std::filesystem::path& folder,
                                      const DownloadControl& halt,
                                      const DownloadProgressSink& progress,
                                      std::optional<std::size_t> workers) {
  auto directory = read_zip_directory(archive_path);
  auto archive_status = platform::file_ops().status(archive_path);
  if (!directory || !archive_status ||
      !std::all_of(directory->begin(), directory->end(), ZipDirectReader::can_read)) {
    return std::nullopt;
  }
  std::future<Result<ZipArchive>> verdict;
  try {
    verdict =
        std::async(std::launch::async, [&archive_path] { return open_zip_archive(archive_path); });
  } catch (const std::system_error&) {
    return std::nullopt;
  }
  const auto libzip_verdict = [&]() -> std::optional<Status> {
    auto opened = verdict.get();
    if (!opened) return fail("not a valid game package: " + opened.error().message);
    if (zip_entry_count(opened->get()) != directory->size()) return Status{};
    return std::nullopt;
  };
  std::vector<std::string> names;
  names.reserve(directory->size());
  for (const ZipDirectoryEntry& entry : *directory) names.push_back(entry.name);
  auto plan = plan_extraction(names);
  if (!plan) {
    if (auto refused = libzip_verdict()) return refused->ok() ? std::nullopt : refused;
    return fail(std::string(kUnsafePackageMessage));
  }
  const std::uint64_t declared = declared_bytes(*directory);
  if (auto refused = room_refusal(declared, folder)) {
    if (auto verdict = libzip_verdict()) return verdict->ok() ? std::nullopt : verdict;
    remove_quietly(folder);
    return refused;
  }
  if (!workers) {
    UnpackSize size{plan->groups.size(), names.size(), declared, 0, true};
    for (const ZipDirectoryEntry& entry : *directory) size.name_bytes += entry.name.size();
    workers = unpack_worker_count(std::thread::hardware_concurrency(), size);
  }
  PlannedUnpack job{game_id, halt, archive_path, *plan, folder, progress};
  job.directory = &*directory;
  job.archive_size = archive_status->size;
  Status unpacked = unpack_planned(job, ZipArchive(), *workers);
  if (auto refused = libzip_verdict()) {
    // Nothing of the package stays: as when libzip refuses it first.
    remove_quietly(folder);
    (void)platform::file_ops().make_folders(folder);
    if (refused->ok()) return std::nullopt;
    return refused;
  }
  return unpacked;
}

}  // namespace

Status unpack_full_package(std::string_view game_id, const std::filesystem::path& archive_path,
                           const std::filesystem::path& folder, const DownloadControl& halt,
                           const DownloadProgressSink& progress,
                           std::optional<std::size_t> workers) {
  remove_quietly(folder);
  if (auto created = platform::file_ops().make_folders(folder); !created) {
    return fail("cannot create install dir: " + created.message(), created.error().os_code);
  }

  if (auto readable = platform::file_ops().open_read(archive_path); !readable) {
    return fail("cannot read download: " + readable.error().message, readable.error().os_code);
  }
  std::optional<Status> unpacked =
      unpack_directly(game_id, archive_path, folder, halt, progress, workers);
  if (!unpacked) {
    unpacked = unpack_through_libzip(game_id, archive_path, folder, halt, progress, workers);
  }
  if (!unpacked->ok() && is_cancelled_stop(unpacked->error())) {
    remove_quietly(folder);
    remove_quietly(archive_path);
  }
  // A package that inflates past what it declared may have filled the disk:
  // its partial folder goes at once.
  if (!unpacked->ok() && unpacked->message().ends_with(kEntryPastDeclaredSize)) {
    remove_quietly(folder);
  }
  return *unpacked;
}

Status prepare_full_install(std::string_view game_id, const GameDownload& package,
                            const InstallTemporaries& temporaries, const DownloadControl& halt,
                            const DownloadProgressSink& progress, const DownloadOptions& options) {
  const VerifiedDownload download{
      "download",           package.url,       package.size,           package.sha256,
      temporaries.download, temporaries.parts, kCorruptPackageMessage, true};
  if (auto verified = download_and_verify(game_id, download, halt, progress, options); !verified) {
    return verified;
  }
  if (auto unpacked =
          unpack_full_package(game_id, temporaries.download, temporaries.unpacked, halt, progress);
      !unpacked) {
    return unpacked;
  }
  // The verified package stays until the install is complete: the caller removes it then.
  return {};
}

}  // namespace zl::install
