#pragma once
// The writing half of a package's unpacking, on worker threads that each
// read the archive through a handle of their own. Workers take runs of
// consecutive groups. The outcome does not depend on timing: a worker writes
// its groups' entries in archive order,
// and after a failure the entries below it are still written (those above
// are skipped), so the failure reported is always that of the lowest index.
// The calling thread counts the finished entries in completion order and
// sends the extracting progress after the 1st, 17th, 33rd, ... and the last;
// every worker reads the install's halt token before each entry and the
// calling thread after each counted one.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "install_manager/download_control.hpp"
#include "install_manager/download_progress.hpp"
#include "install_manager/extraction_plan.hpp"
#include "install_manager/zip_handles.hpp"
#include "install_manager/zip_raw_names.hpp"
#include "model/result.hpp"

namespace zl::install {

struct PlannedUnpack {
  std::string_view game_id;
  const DownloadControl& halt;  // read before each entry and after each counted one
  const std::filesystem::path& archive_path;
  const ExtractionPlan& plan;
  const std::filesystem::path& folder;  // exists; entries are written below it
  const DownloadProgressSink& progress;
  // The central directory read directly (index order), when it could be:
  // entries are then read straight from the file, `archive_size` bytes.
  const std::vector<ZipDirectoryEntry>* directory = nullptr;
  std::uint64_t archive_size = 0;
};

// Writes every planned entry with `workers` threads. With the directory (and
// only stored or deflated, unencrypted entries) each worker reads through a
// descriptor of its own and `archive` (opened when first needed if null)
// serves, one at a time, what they cannot read; otherwise `archive` serves
// the first worker and the others open the archive again. Fewer workers when an open or a thread
// start fails. Failures: "bad archive entry: " + the reader's text, or write_archive_entry's with
// the prefix "extract failed: "; a cancel answers kCancelledMarker and leaves the cleaning up to
// the caller.
Status unpack_planned(const PlannedUnpack& job, ZipArchive archive, std::size_t workers);

}  // namespace zl::install
