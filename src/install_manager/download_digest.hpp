#pragma once
// The SHA-256 of a download, computed while the download writes its file, so
// that checking it needs no separate read of the whole file afterwards.
//
// StreamDigest hashes a single stream's bytes in the order they are written.
// PrefixDigest follows a segmented download: a job of the runtime's blocking
// pool reads the file back (from the page cache, through the platform's file
// operations) from its start as far as the segments have written it without a
// gap (they take the file's pieces in order, so that prefix grows behind the
// slowest of them); once the last segment has ended it reads the rest. A
// resumed download hashes from offset 0 again, the bytes of the earlier run
// included.
//
// Either one answers nullopt from finish() once anything of its own failed
// (SHA-256 unavailable, the file unreadable or shorter than written): the
// caller then reads the whole file as before, with that read's errors.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "install_manager/package_digest.hpp"

namespace zl::install {

// How long the reading job waits, once it has caught up with the segments, before it looks
// again: doubled after each wait that brought less than a read block, up to the longest; a
// wait that brought a block or more starts over at the shortest. A fast download is followed
// closely, a slow one is read a block or so at a time instead of two hundred times a second;
// either way the job is woken at once when the last segment ends, and what is left to hash
// then is about a block.
inline constexpr std::chrono::milliseconds kShortestFollowWait{5};
inline constexpr std::chrono::milliseconds kLongestFollowWait{160};
// The wait after one of `last` that brought `brought` bytes to hash.
std::chrono::milliseconds next_follow_wait(std::chrono::milliseconds last, std::uint64_t brought);

// Used by the one thread that writes the stream.
class StreamDigest {
 public:
  // Starts over at offset 0: the file was just created or truncated.
  void restart();
  // The next bytes written to the file, right after they were written.
  void add(std::string_view written);
  // The digest of everything added since the last restart.
  std::optional<std::string> finish();

 private:
  std::optional<Sha256> hash_;
};

class PrefixDigest {
 public:
  // file: the destination, already sized; size: its length;
  // written_prefix: the end of the bytes written without a gap from offset
  // 0, asked from the reading job whenever it has caught up.
  PrefixDigest(std::filesystem::path file, std::uint64_t size,
               std::function<std::uint64_t()> written_prefix);
  ~PrefixDigest();  // abandon()
  PrefixDigest(const PrefixDigest&) = delete;
  PrefixDigest& operator=(const PrefixDigest&) = delete;

  // Call once every segment has ended with success: reads what is left and
  // answers the digest of the whole file.
  std::optional<std::string> finish();
  // Stops the reading job and waits for it; finish() then answers nullopt.
  void abandon();

 private:
  enum class State { following, finishing, abandoned };

  std::optional<std::string> follow();
  bool wait_for_more(std::chrono::milliseconds wait);
  void stop(State state);

  std::filesystem::path file_;
  std::uint64_t size_;
  std::function<std::uint64_t()> written_prefix_;
  std::atomic<State> state_{State::following};
  std::mutex mutex_;
  std::condition_variable wake_;
  std::future<std::optional<std::string>> job_;
};

}  // namespace zl::install
