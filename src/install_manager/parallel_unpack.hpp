#pragma once
// The writing half of a package's unpacking, on worker threads that each
// read the archive through a handle of their own. The outcome does not
// depend on timing: a worker writes its groups' entries in archive order,
// and after a failure the entries below it are still written (those above
// are skipped), so the failure reported is always that of the lowest index.
// The calling thread counts the finished entries in completion order and
// sends the extracting progress after the 1st, 17th, 33rd, ... and the last;
// every worker looks for a cancel before each entry and the calling thread
// after each counted one.

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "install_manager/download_progress.hpp"
#include "install_manager/extraction_plan.hpp"
#include "install_manager/zip_handles.hpp"
#include "model/result.hpp"

namespace zl::install {

struct PlannedUnpack {
  std::string_view game_id;
  const std::filesystem::path& archive_path;
  const ExtractionPlan& plan;
  const std::filesystem::path& folder;  // exists; entries are written below it
  const DownloadProgressSink& progress;
};

// Writes every planned entry with `workers` threads: `archive` serves the
// first, the others open the archive again (fewer workers when that or a
// thread start fails). Failures: "bad archive entry: " + the reader's text,
// or write_archive_entry's with the prefix "extract failed: "; a cancel
// answers kCancelledMarker and leaves the cleaning up to the caller.
Status unpack_planned(const PlannedUnpack& job, ZipArchive archive, std::size_t workers);

}  // namespace zl::install
