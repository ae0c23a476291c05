/*
 * Hashes a download while it is still being written, either from bytes handed in by the writing
 * thread or in a background job that reads the file back. That job runs follow() from the
 * constructor on and sleeps whenever it has caught up. Its owner steers it through one state
 * value: finish() lets it read to the end, abandon() makes it give up. Both wait for the job to
 * end, which the destructor relies on, since the job uses the object's own members.
 */
#include "install_manager/download_digest.hpp"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>
#include <vector>

#include "core/runtime.hpp"
#include "platform/file_ops.hpp"

namespace zl::install {
// From 5 ms, waits that bring less than a block grow to 10, 20, 40, 80 and 160 ms and stay there;
// one that brings a whole block goes back to 5.
std::chrono::milliseconds next_follow_wait(std::chrono::milliseconds last, std::uint64_t brought) {
  if (brought >= kDigestReadBlock) return kShortestFollowWait;
  return std::min(last * 2, kLongestFollowWait);
}

void StreamDigest::restart() { hash_ = Sha256::start(); }

void StreamDigest::add(std::string_view written) {
  if (hash_) hash_->update(written.data(), written.size());
}

// The hash is used up here: a second call, or one with no restart() before it, answers nullopt.
std::optional<std::string> StreamDigest::finish() {
  if (!hash_) return std::nullopt;
  std::string digest = hash_->finish();
  hash_.reset();
  return digest;
}

PrefixDigest::PrefixDigest(std::filesystem::path file, std::uint64_t size,
                           std::function<std::uint64_t()> written_prefix)
    : file_(std::move(file)), size_(size), written_prefix_(std::move(written_prefix)) {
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

std::optional<std::string> PrefixDigest::finish() {
  if (!job_.valid()) return std::nullopt;
  stop(State::finishing);
  try {
    return core::runtime().join(std::move(job_));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void PrefixDigest::stop(State state) {
  {
    // Stored under the mutex so that the change cannot fall between the job's check of the state
    // and its sleep, where the notification would be lost.
    std::lock_guard lock(mutex_);
    state_.store(state);
  }
  wake_.notify_all();
}

// True when there may be more to read; false once abandoned.
bool PrefixDigest::wait_for_more(std::chrono::milliseconds wait) {
  std::unique_lock lock(mutex_);
  wake_.wait_for(lock, wait, [this] { return state_.load() != State::following; });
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
  std::uint64_t caught_up_at = 0;  // what was hashed when it last caught up
  std::chrono::milliseconds wait = kShortestFollowWait;
  for (;;) {
    const State state = state_.load();
    if (state == State::abandoned) return std::nullopt;
    // Once finishing, every segment has ended well: the whole file is written.
    const std::uint64_t end = state == State::finishing ? size_ : written_prefix_();
    if (hashed < end) {
      const std::size_t want =
          static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), end - hashed));
      auto got = files.read(*file, buffer.data(), want);
      // Reading 0 bytes before `end` means the file is shorter than it should be, so there is no
      // digest to give.
      if (!got || *got == 0) return std::nullopt;
      hash->update(buffer.data(), *got);
      hashed += *got;
      continue;
    }
    if (state == State::finishing) break;
    wait = next_follow_wait(wait, hashed - caught_up_at);
    caught_up_at = hashed;
    if (!wait_for_more(wait)) return std::nullopt;
  }
  // A file longer than its size is not the download that was hashed.
  char extra = 0;
  auto beyond = files.read(*file, &extra, 1);
  if (!beyond || *beyond != 0) return std::nullopt;
  return hash->finish();
}

}  // namespace zl::install
