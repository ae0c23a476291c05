/*
 * Turns archive entry names into checked paths and into groups that separate workers can write,
 * and works out how many workers to use. Grouping is by path text, unless one entry's file is
 * another entry's parent folder: then a single group keeps the whole archive in order.
 */
#include "install_manager/extraction_plan.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "install_manager/archive_entry.hpp"

namespace zl::install {
namespace {

// True when a folder above some entry's path is also written as a file (a
// folder entry and a file of the same path share a group anyway).
bool file_is_also_a_folder(const ExtractionPlan& plan) {
  std::unordered_set<std::string> files;
  for (std::size_t index = 0; index < plan.paths.size(); ++index) {
    if (!plan.folders[index]) files.insert(plan.paths[index].generic_string());
  }
  for (std::size_t index = 0; index < plan.paths.size(); ++index) {
    // For "a/b/c.txt" this looks up "a/b" and then "a". The walk ends at an empty path, which only
    // a relative path reaches, since the parent of "/" is "/" again.
    for (std::filesystem::path folder = plan.paths[index].parent_path(); !folder.empty();
         folder = folder.parent_path()) {
      if (files.contains(folder.generic_string())) return true;
    }
  }
  return false;
}

}  // namespace

std::optional<ExtractionPlan> plan_extraction(const std::vector<std::string>& names) {
  ExtractionPlan plan;
  plan.paths.reserve(names.size());
  plan.folders.reserve(names.size());
  for (const std::string& name : names) {
    auto path = safe_entry_path(name);
    if (!path) return std::nullopt;
    plan.paths.push_back(std::move(*path));
    plan.folders.push_back(is_directory_entry(name));
  }
  if (file_is_also_a_folder(plan)) {
    std::vector<std::uint64_t> all(names.size());
    for (std::uint64_t index = 0; index < all.size(); ++index) all[index] = index;
    if (!all.empty()) plan.groups.push_back(std::move(all));
    return plan;
  }
  std::unordered_map<std::string, std::size_t> group_of_path;
  for (std::uint64_t index = 0; index < plan.paths.size(); ++index) {
    // The current group count is the number a new path would get; a path already seen keeps its
    // old number. Names x, y, x give the groups {0, 2} and {1}.
    auto [found, added] =
        group_of_path.try_emplace(plan.paths[index].generic_string(), plan.groups.size());
    if (added) plan.groups.emplace_back();
    plan.groups[found->second].push_back(index);
  }
  return plan;
}

std::size_t unpack_worker_count(std::size_t hardware_threads, const UnpackSize& size) {
  constexpr std::uint64_t kBytesPerWorker = 4u << 20;
  constexpr std::uint64_t kExtraHandleBudget = 16u << 20;
  constexpr std::uint64_t kHandleBytesPerEntry = 300;
  constexpr std::uint64_t kDirectReaderBytes = 600u << 10;
  // The floor of 1 keeps the division below from dividing by zero when there are no entries.
  const std::uint64_t handle_bytes =
      size.read_directly
          ? kDirectReaderBytes
          : std::max<std::uint64_t>(1, size.entries * kHandleBytesPerEntry + size.name_bytes);
  // 40 groups with 20 MiB of contents ask for max(2, 5) = 5 workers.
  const std::uint64_t wanted =
      std::max<std::uint64_t>(size.groups / 16, size.content_bytes / kBytesPerWorker);
  // Through libzip, 50,000 entries with 1,000,000 name bytes cost 16,000,000 bytes a handle, so
  // one extra handle fits and the limit is 2. For direct readers this term is 28, above
  // kMostUnpackWorkers.
  const std::uint64_t most = std::min<std::uint64_t>(
      {hardware_threads, kMostUnpackWorkers, size.groups, 1 + kExtraHandleBudget / handle_bytes});
  // The outer maximum still gives one worker when the hardware thread count is unknown (0) or
  // there are no groups.
  return static_cast<std::size_t>(std::max<std::uint64_t>(1, std::min(wanted, most)));
}

}  // namespace zl::install
