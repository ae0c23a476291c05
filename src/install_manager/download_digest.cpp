#include "install_manager/download_digest.hpp"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "core/runtime.hpp"
#include "platform/file_ops.hpp"

namespace zl::install {
namespace {

// How often the reading job looks at the segments' positions while it has
// caught up with them.
constexpr auto kFollowInterval = std::chrono::milliseconds(5);

}  // namespace

void StreamDigest::restart() { hash_ = Sha256::start(); }

void StreamDigest::add(std::string_view written) {
  if (hash_) hash_->update(written.data(), written.size());
}

std::optional<std::string> StreamDigest::finish() {
  if (!hash_) return std::nullopt;
  std::string digest = hash_->finish();
  hash_.reset();
  return digest;
}

PrefixDigest::PrefixDigest(std::filesystem::path file, std::uint64_t size,
                           const std::vector<SegmentRange>& ranges)
    : file_(std::move(file)),
      size_(size),
      length_(segment_length(size)),
      positions_(segment_count(size)) {
  for (std::uint64_t index = 0; index < positions_.size(); ++index) {
    positions_[index].store(segment_end(index), std::memory_order_relaxed);
  }
  for (const SegmentRange& range : ranges) {
    if (range.index < positions_.size()) {
      positions_[range.index].store(range.first, std::memory_order_relaxed);
    }
  }
  try {
    job_ = core::runtime().spawn_blocking_future([this] { return follow(); });
  } catch (const std::exception&) {
    // No job: finish() answers nullopt and the caller reads the file.
  }
}

PrefixDigest::~PrefixDigest() { abandon(); }

void PrefixDigest::abandon() {
  if (!job_.valid()) return;
  stop(State::abandoned);
  try {
    (void)core::runtime().join(std::move(job_));
  } catch (const std::exception&) {
  }
}

void PrefixDigest::advance(std::uint64_t index, std::uint64_t position) {
  if (index < positions_.size()) positions_[index].store(position, std::memory_order_release);
}

std::optional<std::string> PrefixDigest::finish() {
  if (!job_.valid()) return std::nullopt;
  stop(State::finishing);
  try {
    return core::runtime().join(std::move(job_));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::uint64_t PrefixDigest::segment_end(std::uint64_t index) const {
  return std::min(size_, (index + 1) * length_);
}

std::uint64_t PrefixDigest::written_prefix() const {
  for (std::uint64_t index = 0; index < positions_.size(); ++index) {
    const std::uint64_t position = positions_[index].load(std::memory_order_acquire);
    if (position < segment_end(index)) return position;
  }
  return size_;
}

void PrefixDigest::stop(State state) {
  {
    std::lock_guard lock(mutex_);
    state_.store(state);
  }
  wake_.notify_all();
}

// True when there may be more to read; false once abandoned.
bool PrefixDigest::wait_for_more() {
  std::unique_lock lock(mutex_);
  wake_.wait_for(lock, kFollowInterval, [this] { return state_.load() != State::following; });
  return state_.load() != State::abandoned;
}

std::optional<std::string> PrefixDigest::follow() {
  auto hash = Sha256::start();
  if (!hash) return std::nullopt;
  auto& files = platform::file_ops();
  auto file = files.open_read(file_);
  if (!file) return std::nullopt;
  std::vector<char> buffer(kDigestReadBlock);
  std::uint64_t hashed = 0;
  for (;;) {
    const State state = state_.load();
    if (state == State::abandoned) return std::nullopt;
    // Once finishing, every segment has ended well: the whole file is written.
    const std::uint64_t end = state == State::finishing ? size_ : written_prefix();
    if (hashed < end) {
      const std::size_t want =
          static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), end - hashed));
      auto got = files.read(*file, buffer.data(), want);
      if (!got || *got == 0) return std::nullopt;
      hash->update(buffer.data(), *got);
      hashed += *got;
      continue;
    }
    if (state == State::finishing) break;
    if (!wait_for_more()) return std::nullopt;
  }
  // A file longer than its size is not the download that was hashed.
  char extra = 0;
  auto beyond = files.read(*file, &extra, 1);
  if (!beyond || *beyond != 0) return std::nullopt;
  return hash->finish();
}

}  // namespace zl::install
