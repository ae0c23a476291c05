#pragma once
// How a package's entries are shared out among the unpacking workers: every
// name is checked before anything is written, entries that write the same
// path stay together in archive order, and the archive's size decides how
// many workers it is worth.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zl::install {

struct ExtractionPlan {
  // By entry index: the checked path below the target folder, and whether
  // the entry is a folder.
  std::vector<std::filesystem::path> paths;
  std::vector<bool> folders;
  // Every entry index exactly once. One worker writes a group's entries in
  // archive order; groups are ordered by their first index. Entries naming
  // the same path share a group; when a file's path is also a folder of
  // another entry, the whole archive is one group (its outcome then depends
  // on the order, as in a sequential unpacking).
  std::vector<std::vector<std::uint64_t>> groups;
};

// The plan for `names` (index order), or nothing when any name is unsafe
// (safe_entry_path).
std::optional<ExtractionPlan> plan_extraction(const std::vector<std::string>& names);

inline constexpr std::size_t kMostUnpackWorkers = 8;

// What the number of workers is chosen from.
struct UnpackSize {
  std::size_t groups = 0;
  std::uint64_t entries = 0;
  std::uint64_t content_bytes = 0;  // the entries' uncompressed sizes
  std::uint64_t name_bytes = 0;     // the entries' name lengths
  // The workers read entries straight from the file (the directory is read
  // once for all of them) rather than through a libzip handle each.
  bool read_directly = false;
};

// One worker per 16 groups or 4 MiB of contents, whichever gives more; at
// least one, at most the hardware threads, kMostUnpackWorkers and the
// groups. The readers beyond the first stay within 16 MiB: a libzip handle
// holds the whole directory (about 300 bytes an entry plus its name), a
// direct reader its buffers and inflate state (about 600 KiB, whatever the
// number of entries).
std::size_t unpack_worker_count(std::size_t hardware_threads, const UnpackSize& size);

}  // namespace zl::install
