/*
 * Keeps the positions of a segmented download in a small file beside it. Both save functions read
 * the stored state, change it and rewrite the whole file under one process-wide lock, while the
 * loaders and write_part_state take no lock themselves.
 */
#include "install_manager/resume_file.hpp"

#include <algorithm>
#include <mutex>
#include <optional>

#include "core/text_file.hpp"

namespace zl::install {
namespace {

// A file that cannot be read and text that does not parse give the same empty answer, so callers
// handle a single case.
std::optional<PartState> read_state_file(const std::filesystem::path& resume_file) {
  auto text = core::read_utf8_file(resume_file);
  if (!text) return std::nullopt;
  auto state = parse_part_state(*text);
  if (!state) return std::nullopt;
  return std::move(state).value();
}

// Held while one resume file is read, changed and rewritten. Created on
// first use and never destroyed, so segments still running while the
// process ends find it alive.
std::mutex& parts_file_lock() {
  static auto* const instance = new std::mutex();
  return *instance;
}

}  // namespace

PartState load_part_state(const std::filesystem::path& download_file, std::uint64_t total,
                          std::size_t count) {
  auto stored = read_state_file(part_state_path(download_file));
  // Both must match, or positions would be applied to a different split: a state saved with 4
  // segments is dropped when 8 are asked for, and all 8 start at 0.
  if (stored && stored->total == total && stored->done.size() == count) return std::move(*stored);
  return PartState{total, std::vector<std::uint64_t>(count, 0)};
}

std::string load_part_digest(const std::filesystem::path& download_file) {
  auto stored = read_state_file(part_state_path(download_file));
  return stored ? stored->sha256 : std::string();
}

bool write_part_state(const std::filesystem::path& download_file, const PartState& state) {
  return core::replace_file_bytes(part_state_path(download_file), part_state_json(state)).ok();
}

void save_segment_progress(const std::filesystem::path& download_file, std::size_t index,
                           std::uint64_t position) {
  std::lock_guard lock(parts_file_lock());
  PartState state = read_state_file(part_state_path(download_file)).value_or(PartState{});
  // Grows the list and never shortens it: saving index 3 into a list of 2 makes it 4 long, with
  // entry 2 at zero.
  if (state.done.size() < index + 1) state.done.resize(index + 1, 0);
  state.done[index] = position;
  (void)write_part_state(download_file, state);  // silent: the next save tries again
}

void save_segment_positions(const std::filesystem::path& download_file,
                            const std::function<std::vector<std::uint64_t>()>& current) {
  std::lock_guard lock(parts_file_lock());
  // Runs with the lock held, so the callback must not call either save function: the mutex is not
  // recursive.
  const std::vector<std::uint64_t> positions = current();
  PartState state = read_state_file(part_state_path(download_file)).value_or(PartState{});
  if (state.done.size() < positions.size()) state.done.resize(positions.size(), 0);
  std::copy(positions.begin(), positions.end(), state.done.begin());
  (void)write_part_state(download_file, state);  // silent: the next save tries again
}

}  // namespace zl::install
