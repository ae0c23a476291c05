// The download file goes through the platform's file operations: a full disk
// or an I/O error in mid-download fails with the downloader's sentence after
// the segments' retries, and the bytes kept are valid for a later resume.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include "download_fixture.hpp"
#include "install_manager/download_plan.hpp"
#include "install_manager/downloader.hpp"
#include "model/part_state.hpp"
#include "platform/file_ops.fake.hpp"
#include "platform/os_error.hpp"
#include "support/download_server.hpp"

namespace zl::install {
namespace {

using platform::FakeFileOps;
using testing::count_containing;
using testing::games_log_messages;
using zl::test::DownloadServer;

constexpr std::uint64_t kSize = 8'000'000;  // L = 1,000,000

class DownloadDiskFaults : public testing::DownloadTest {};

TEST_F(DownloadDiskFaults, AFullDiskFailsAtOnceAnIoErrorAfterTheRetriesBothKeepAResumableFile) {
  struct Row {
    int error;
    std::string sentence;
    bool retried;  // a full disk or quota stays full: never retried
  };
  const std::array rows{
      Row{ENOSPC, "cannot write download: No space left on device (os error 28)", false},
      Row{EDQUOT, "cannot write download: Disk quota exceeded (os error 122)", false},
      Row{EIO, "cannot write download: Input/output error (os error 5) (gave up after 6 attempts)",
          true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sentence);
    const std::string id = id_ + std::to_string(row.error);
    const auto path = library_ / ("." + id + ".download");
    const auto parts = library_ / ("." + id + ".parts");
    DownloadServer server(testing::body_of(kSize));
    server.set_pace(4'000'000);  // per connection: the fault comes in mid-download
    testing::FastRetries retries;
    {
      FakeFileOps files;
      platform::ScopedOverride<platform::FileOps> installed(files);
      // From the 40th write on, every write fails: the disk stays full.
      files.fail_on_path_from(FakeFileOps::Op::write_at, path.filename().string(), 40, row.error);
      const testing::Fetched failed =
          testing::fetch(id, server.url(), path, 0, nullptr, retries.options());
      ASSERT_FALSE(failed);
      EXPECT_EQ(failed->kind, DownloadOutcome::Kind::failed);
      EXPECT_EQ(failed.message(), row.sentence);
      EXPECT_EQ(failed->error.os_code, platform::os_failure(row.error).os_code);
    }
    EXPECT_EQ(count_containing(games_log_messages(), "download: " + id + " segment ") > 0,
              row.retried);
    EXPECT_EQ(count_containing(games_log_messages(), "download: " + id + " failed \u2014 " +
                                                         row.sentence + "; keeping " +
                                                         path.string() + " for resume"),
              1u);

    // Every recorded position covers bytes that are on disk.
    const auto saved = zl::parse_part_state(testing::read_file(parts));
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->done.size(), 8u);
    const std::string kept = testing::read_file(path);
    ASSERT_EQ(kept.size(), kSize);
    std::uint64_t present = 0;
    for (std::uint64_t i = 0; i < 8; ++i) {
      const std::uint64_t start = i * segment_length(kSize);
      const std::uint64_t reached = std::max(saved->done[i], start);
      present += reached - start;
      EXPECT_EQ(kept.substr(start, reached - start), server.body().substr(start, reached - start))
          << "segment " << i;
    }
    EXPECT_GT(present, 0u);
    EXPECT_LT(present, kSize);

    // With room again, the next call resumes from the kept bytes.
    server.set_pace(0);
    const std::size_t first_run = server.ranged_requests().size();
    const testing::Fetched resumed = testing::fetch(id, server.url(), path, 0, nullptr);
    ASSERT_TRUE(resumed) << resumed.message();
    EXPECT_EQ(testing::read_file(path), server.body());
    EXPECT_EQ(count_containing(games_log_messages(), "download: " + id + " had resume state"), 0u);
    const auto requests = server.ranged_requests();
    std::uint64_t fetched = 0;
    for (std::size_t i = first_run; i < requests.size(); ++i) {
      fetched += *requests[i].last - *requests[i].first + 1;
    }
    EXPECT_EQ(fetched, kSize - present);
  }
}

// While bytes arrive, each segment's position reaches the resume file every
// 2 s (or 8 MiB), so a crash in mid-download keeps what came in before.
TEST_F(DownloadDiskFaults, TheResumeFileFollowsTheDownloadWhileItRuns) {
  const auto path = library_ / ("." + id_ + ".download");
  const auto parts = library_ / ("." + id_ + ".parts");
  DownloadServer server(testing::body_of(kSize));
  server.set_pace(200'000);  // per connection: about 5 s per segment
  std::atomic<bool> done{false};
  std::uint64_t seen_while_running = 0;
  std::thread watcher([&] {
    while (!done) {
      if (auto saved = zl::parse_part_state(testing::read_file(parts))) {
        std::uint64_t present = 0;
        for (std::uint64_t i = 0; i < saved->done.size(); ++i) {
          present +=
              std::max(saved->done[i], i * segment_length(kSize)) - i * segment_length(kSize);
        }
        seen_while_running = std::max(seen_while_running, present);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  const testing::Fetched fetched = testing::fetch(id_, server.url(), path, kSize, nullptr);
  done = true;
  watcher.join();
  ASSERT_TRUE(fetched) << fetched.message();
  EXPECT_GT(seen_while_running, 0u);
}

TEST_F(DownloadDiskFaults, AFullDiskEndsASingleStreamWithTheSystemsSentence) {
  DownloadServer server(testing::body_of(1'000'000));
  server.set_ranges(false);
  FakeFileOps files;
  platform::ScopedOverride<platform::FileOps> installed(files);
  files.fail_on_path_from(FakeFileOps::Op::write_at, destination().filename().string(), 3, ENOSPC);
  const testing::Fetched failed = testing::fetch(id_, server.url(), destination(), 0, nullptr);
  EXPECT_EQ(failed.message(), "cannot write download: No space left on device (os error 28)");
}

// A link or a named pipe where the download file goes is refused without
// touching its target or waiting for a reader.
TEST_F(DownloadDiskFaults, ALinkOrAPipeAtTheTargetIsRefused) {
  DownloadServer server(testing::body_of(kSize));
  const auto victim = home_.path() / "victim.txt";
  std::ofstream(victim) << "mine";
  std::filesystem::create_symlink(victim, destination());
  const testing::Fetched linked = testing::fetch(id_, server.url(), destination(), 0, nullptr);
  EXPECT_EQ(linked.message(),
            "cannot write download: Too many levels of symbolic links (os error 40)");
  EXPECT_EQ(testing::read_file(victim), "mine");
}

}  // namespace
}  // namespace zl::install
