// The SHA-256 taken while downloading: equal to the file's for every way a
// download runs (single stream, segments, retries, ignored ranges, a resume),
// taken without reading a single stream back and while segments still run,
// and given up (the check then reads the whole file, with that read's error
// sentences) when the hasher's own reads fail.
#include "install_manager/download_digest.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "download_fixture.hpp"
#include "install_manager/downloader.hpp"
#include "install_manager/full_install.hpp"
#include "install_manager/verified_download.hpp"
#include "platform/file_ops.fake.hpp"
#include "platform/os_error.hpp"
#include "support/download_server.hpp"

namespace zl::install {
namespace {

using platform::FakeFileOps;
using zl::test::DownloadServer;
using zl::test::Reply;
using zl::test::ServedRequest;
using Op = FakeFileOps::Op;

constexpr std::uint64_t kSegmentedSize = 8'000'000;  // eight segments of 1,000,000

class DownloadDigest : public testing::DownloadTest {
 protected:
  std::pair<std::string, std::filesystem::path> row_download(std::size_t index) const {
    const std::string id = id_ + "-" + std::to_string(index);
    return {id, library_ / ("." + id + ".download")};
  }
  // The calls of `op` on `path` the file double saw.
  static std::size_t calls_on(const FakeFileOps& files, Op op, const std::filesystem::path& path) {
    const auto calls = files.calls();
    return static_cast<std::size_t>(std::count_if(
        calls.begin(), calls.end(), [&](const auto& c) { return c.op == op && c.from == path; }));
  }
};

// Every way a download can run ends with the digest of exactly the file it
// wrote; a single stream never reads its file back, a segmented download
// reads it once.
TEST_F(DownloadDigest, DigestIsTheWrittenFilesForEveryWayADownloadRuns) {
  struct Row {
    const char* name;
    std::uint64_t size;
    std::function<void(DownloadServer&)> setup;
    std::size_t reads_of_the_file;  // open_read calls on the destination
  };
  const std::array rows{
      Row{"single stream, ranges ignored by the probe", kSegmentedSize,
          [](DownloadServer& server) { server.set_ranges(false); }, 0},
      Row{"single stream below the segment threshold", 1'000'000, [](DownloadServer&) {}, 0},
      Row{"single stream, chunked without a length", 3'000'001,
          [](DownloadServer& server) {
            server.set_ranges(false);
            server.set_chunked(true);
          },
          0},
      Row{"eight segments", kSegmentedSize, [](DownloadServer&) {}, 1},
      Row{"eight segments of a size that does not divide by eight", kSegmentedSize + 5,
          [](DownloadServer&) {}, 1},
      Row{"segments 0 and 5 break off and are retried", kSegmentedSize,
          [](DownloadServer& server) {
            server.set_script([](const ServedRequest& request) {
              const bool first_try = request.number <= 8;
              if (first_try && (request.first == 0u || request.first == 5'000'000u))
                return Reply::break_off_after(300'000);
              return Reply{};
            });
          },
          1},
      // The single stream that replaces the segments hashes from its own
      // start, not on from what the segments wrote.
      Row{"a segment answered with the whole body", kSegmentedSize,
          [](DownloadServer& server) {
            server.set_script([](const ServedRequest& request) {
              return request.first == 3'000'000u ? Reply::whole() : Reply{};
            });
          },
          1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto [id, path] = row_download(&row - rows.data());
    DownloadServer server(testing::body_of(row.size, 11));
    row.setup(server);
    FakeFileOps files;
    platform::ScopedOverride<platform::FileOps> installed(files);
    testing::FastRetries retries;

    auto downloaded =
        testing::fetch_hashed(id, server.url(), path, row.size, nullptr, retries.options());
    ASSERT_TRUE(downloaded) << downloaded.message();
    EXPECT_EQ(testing::read_file(path), server.body());
    ASSERT_TRUE(downloaded->sha256.has_value());
    EXPECT_EQ(*downloaded->sha256, testing::sha256_hex(server.body()));
    EXPECT_EQ(calls_on(files, Op::open_read, path), row.reads_of_the_file);
  }
}

// The hasher reads the segments' prefix while they still download: with
// paced segments, reads of the file come before the last segment ends.
TEST_F(DownloadDigest, SegmentedDownloadHashesItsPrefixWhileSegmentsRun) {
  DownloadServer server(testing::body_of(kSegmentedSize, 12));
  server.set_pace(2'000'000);  // per connection: each segment takes about half a second
  FakeFileOps files;
  std::mutex mutex;
  std::vector<std::chrono::steady_clock::time_point> reads;
  files.before_each([&](const FakeFileOps::Call& call) {
    if (call.op != Op::read || call.from != destination()) return;
    std::lock_guard lock(mutex);
    reads.push_back(std::chrono::steady_clock::now());
  });
  platform::ScopedOverride<platform::FileOps> installed(files);

  auto downloaded = testing::fetch_hashed(id_, server.url(), destination(), 0, nullptr);
  const auto ended = std::chrono::steady_clock::now();
  ASSERT_TRUE(downloaded) << downloaded.message();
  ASSERT_TRUE(downloaded->sha256.has_value());
  EXPECT_EQ(*downloaded->sha256, testing::sha256_hex(server.body()));
  std::lock_guard lock(mutex);
  const auto early = std::count_if(reads.begin(), reads.end(), [&](auto at) {
    return ended - at > std::chrono::milliseconds(150);
  });
  EXPECT_GE(early, 1) << reads.size() << " reads, none while the segments ran";
}

// An install says "verifying" as soon as its last byte is written, not once
// the digest's tail is read: every read of the file after the last byte waits
// for the verifying report, which must come without it. One verifying report
// in all, the last one, for a single stream and for segments.
TEST_F(DownloadDigest, VerifyingIsReportedOnceTheLastByteIsIn) {
  struct Row {
    const char* name;
    std::uint64_t size;
  };
  const std::array rows{Row{"single stream", 1'000'000}, Row{"segments", kSegmentedSize}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto [id, path] = row_download(&row - rows.data());
    DownloadServer server(testing::body_of(row.size, 15));
    FakeFileOps files;
    std::mutex mutex;
    std::condition_variable reported;
    bool all_in = false, verifying = false;
    int reads_left_waiting = 0;
    std::vector<std::string> phases;
    files.before_each([&, &path = path](const FakeFileOps::Call& call) {
      if (call.op != Op::read || call.from != path) return;
      std::unique_lock lock(mutex);
      if (!all_in || verifying || reads_left_waiting > 0) return;
      if (!reported.wait_for(lock, std::chrono::seconds(5), [&] { return verifying; })) {
        ++reads_left_waiting;
      }
    });
    platform::ScopedOverride<platform::FileOps> installed(files);
    const auto sink = [&](const InstallProgress& report) {
      std::lock_guard lock(mutex);
      if (const auto* down = std::get_if<InstallProgress::Downloading>(&report.phase)) {
        phases.push_back("downloading");
        all_in = all_in || down->received == down->total;
      } else if (std::holds_alternative<InstallProgress::Verifying>(report.phase)) {
        phases.push_back("verifying");
        verifying = true;
        reported.notify_all();
      } else {
        phases.push_back("other");
      }
    };
    const std::string published = testing::sha256_hex(server.body());
    const auto parts = library_ / ("." + id + ".parts");
    const VerifiedDownload download{"download", server.url(),          row.size, published, path,
                                    parts,      kCorruptPackageMessage};

    const Status verified =
        download_and_verify(id, download, DownloadControl::following_marks(id), sink, {});
    ASSERT_TRUE(verified) << verified.message();
    std::lock_guard lock(mutex);
    EXPECT_EQ(reads_left_waiting, 0) << "the digest's tail was read before verifying was reported";
    EXPECT_EQ(std::count(phases.begin(), phases.end(), "verifying"), 1);
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.back(), "verifying");
  }
}

// A resumed download hashes from offset 0 again: the earlier run's bytes are
// part of the digest, a wrong byte among them shows.
TEST_F(DownloadDigest, ResumedDownloadHashesTheEarlierRunsBytesToo) {
  struct Row {
    const char* name;
    bool corrupt_kept_byte;
  };
  const std::array rows{Row{"kept bytes intact", false}, Row{"a kept byte changed", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto [id, path] = row_download(&row - rows.data());
    const auto parts = library_ / ("." + id + ".parts");
    DownloadServer server(testing::body_of(kSegmentedSize, 13));
    std::string kept = server.body();
    if (row.corrupt_kept_byte) kept[250'000] = static_cast<char>(kept[250'000] ^ 0x5a);
    { std::ofstream(path, std::ios::binary) << kept; }
    // Segment 0 halfway, segment 3 a quarter of the way, segment 7 complete.
    std::ofstream(parts, std::ios::binary)
        << "{\"total\":8000000,\"done\":[500000,0,0,3250000,0,0,0,8000000]}";

    auto downloaded = testing::fetch_hashed(id, server.url(), path, 0, nullptr);
    ASSERT_TRUE(downloaded) << downloaded.message();
    const std::string file = testing::read_file(path);
    EXPECT_EQ(file, kept.substr(0, 500'000) + server.body().substr(500'000));
    ASSERT_TRUE(downloaded->sha256.has_value());
    EXPECT_EQ(*downloaded->sha256, testing::sha256_hex(file));
    EXPECT_EQ(*downloaded->sha256 == testing::sha256_hex(server.body()), !row.corrupt_kept_byte);
    const auto ranged = server.ranged_requests();
    EXPECT_EQ(ranged.size(), 7u);
    EXPECT_TRUE(std::any_of(ranged.begin(), ranged.end(),
                            [](const ServedRequest& r) { return r.first == 500'000u; }));
  }
}

// Failures of the hasher's own file access: the download still succeeds, the
// digest is left to the full read, and verifying gives the same answers as
// a separate read always did.
TEST_F(DownloadDigest, HasherFailuresFallBackToTheFullRead) {
  const std::string denied = "cannot read download: " + platform::win32_error_text(5);
  struct Row {
    const char* name;
    std::function<void(FakeFileOps&, const std::filesystem::path&)> faults;
    bool published_matches;
    std::size_t opens_of_the_file;  // the hasher's and the full read's
    std::string answer;             // "" for success
  };
  const std::array rows{
      Row{"no fault: no second read", [](FakeFileOps&, const auto&) {}, true, 1, ""},
      Row{"the hasher cannot open the file",
          [](FakeFileOps& files, const auto& path) {
            files.fail_on_path(Op::open_read, path.filename().string(), 1, EACCES);
          },
          true, 2, ""},
      Row{"the hasher's first read fails",
          [](FakeFileOps& files, const auto& path) {
            files.fail_on_path(Op::read, path.filename().string(), 1, EIO);
          },
          true, 2, ""},
      Row{"a read of the hasher fails halfway",
          [](FakeFileOps& files, const auto& path) {
            files.fail_on_path(Op::read, path.filename().string(), 4, EIO);
          },
          true, 2, ""},
      Row{"fallback and a wrong published hash",
          [](FakeFileOps& files, const auto& path) {
            files.fail_on_path(Op::read, path.filename().string(), 1, EIO);
          },
          false, 2, std::string(kCorruptPackageMessage)},
      Row{"every read fails: the full read's sentence",
          [](FakeFileOps& files, const auto&) { files.fail_from_now(Op::read, 5); }, true, 2,
          denied},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto [id, path] = row_download(&row - rows.data());
    const auto parts = library_ / ("." + id + ".parts");
    DownloadServer server(testing::body_of(kSegmentedSize, 14));
    FakeFileOps files;
    row.faults(files, path);
    platform::ScopedOverride<platform::FileOps> installed(files);
    const std::string published =
        row.published_matches ? testing::sha256_hex(server.body()) : std::string(64, 'a');
    const VerifiedDownload download{"download", server.url(), kSegmentedSize,         published,
                                    path,       parts,        kCorruptPackageMessage, true};

    const Status verified =
        download_and_verify(id, download, DownloadControl::following_marks(id), nullptr, {});
    if (row.answer.empty()) {
      EXPECT_TRUE(verified) << verified.message();
      EXPECT_EQ(testing::read_file(path), server.body());
    } else {
      ASSERT_FALSE(verified);
      EXPECT_EQ(verified.message(), row.answer);
    }
    EXPECT_EQ(calls_on(files, Op::open_read, path), row.opens_of_the_file);
  }
}

}  // namespace
}  // namespace zl::install

namespace zl::install {
namespace {

// The reading job's wait once it has caught up: a download that brings less than a block per
// wait is looked at less and less often (a few MiB a second no longer wakes it two hundred
// times a second), one that brings a block or more is followed closely again.
TEST(FollowWait, LengthensWhileLittleArrivesAndShortensWhenABlockDoes) {
  using std::chrono::milliseconds;
  struct Row {
    const char* name;
    milliseconds last;
    std::uint64_t brought;
    milliseconds next;
  };
  const std::array rows{
      Row{"nothing came: twice as long", kShortestFollowWait, 0, kShortestFollowWait * 2},
      Row{"less than a block: twice as long", milliseconds(40), kDigestReadBlock - 1,
          milliseconds(80)},
      Row{"little at the longest: stays", kLongestFollowWait, 4096, kLongestFollowWait},
      Row{"near the longest: not past it", kLongestFollowWait - milliseconds(1), 0,
          kLongestFollowWait},
      Row{"a block: the shortest again", kLongestFollowWait, kDigestReadBlock, kShortestFollowWait},
      Row{"many blocks: the shortest", milliseconds(20), 64 * kDigestReadBlock,
          kShortestFollowWait},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(next_follow_wait(row.last, row.brought), row.next);
  }
}

}  // namespace
}  // namespace zl::install
