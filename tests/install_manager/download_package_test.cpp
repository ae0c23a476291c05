// run_download against the loopback server: the probe, the choice of
// mode, the segment ranges, retries and give-up, answers that are not the
// requested range, and progress.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <thread>

#include "download_fixture.hpp"
#include "install_manager/download_plan.hpp"
#include "install_manager/downloader.hpp"
#include "platform/file_ops.fake.hpp"
#include "support/download_server.hpp"

namespace zl::install {
namespace {

using testing::count_containing;
using testing::games_log_messages;
using zl::test::DownloadServer;
using zl::test::Reply;
using zl::test::ServedRequest;

class DownloadPackage : public testing::DownloadTest {
 protected:
  // A download id and destination of its own for row `index` of a table.
  std::pair<std::string, std::filesystem::path> row_download(std::size_t index) const {
    const std::string id = id_ + "-" + std::to_string(index);
    return {id, library_ / ("." + id + ".download")};
  }
};

// The segment a request's first offset falls into, for a body of `size`.
std::uint64_t segment_of(const ServedRequest& request, std::uint64_t size) {
  return request.first.value_or(0) / segment_length(size);
}

TEST_F(DownloadPackage, SegmentedDownloadRequestsTheEightRangesOnce) {
  DownloadServer server(testing::body_of(10'000'000));
  const testing::Fetched result = testing::fetch(id_, server.url(), destination(), 0, nullptr);
  ASSERT_TRUE(result) << result.message();

  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 9u);
  EXPECT_EQ(requests[0].range, "bytes=0-0");
  std::vector<std::string> ranges;
  for (const auto& request : server.ranged_requests()) ranges.push_back(request.range.value_or(""));
  std::sort(ranges.begin(), ranges.end());
  const std::vector<std::string> expected{"bytes=0-1249999",       "bytes=1250000-2499999",
                                          "bytes=2500000-3749999", "bytes=3750000-4999999",
                                          "bytes=5000000-6249999", "bytes=6250000-7499999",
                                          "bytes=7500000-8749999", "bytes=8750000-9999999"};
  EXPECT_EQ(ranges, expected);
  EXPECT_EQ(testing::read_file(destination()), server.body());
  EXPECT_FALSE(std::filesystem::exists(resume_file()));
  EXPECT_EQ(count_containing(games_log_messages(),
                             "download: 8 segments for " + id_ + " (10000000 bytes)"),
            1u);
}

// The threshold and what the probe's answer decides.
TEST_F(DownloadPackage, ProbeAnswerChoosesTheMode) {
  struct Row {
    const char* name;
    std::size_t size;
    bool ranges;
    bool unknown_total;
    std::uint64_t announced;
    std::size_t requests;  // probe included
    std::string log_line;  // expected in games.log ("{id}" stands for the id)
  };
  const std::array rows{
      Row{"one byte below the threshold", 4'194'303, true, false, 0, 2,
          "download: single stream for {id} \u2014 too small to segment (4194303 bytes) (len "
          "4194303, url "},
      Row{"at the threshold", 4'194'304, true, false, 0, 9,
          "download: 8 segments for {id} (4194304 bytes)"},
      Row{"unknown total takes the announced size", 4'194'304, true, true, 4'194'304, 9,
          "download: 8 segments for {id} (4194304 bytes)"},
      Row{"unknown total and nothing announced", 4'194'304, true, true, 0, 2,
          "download: single stream for {id} \u2014 too small to segment (0 bytes) (len 0, url "},
      Row{"server ignores Range", 5'000'000, false, false, 0, 2,
          "download: single stream for {id} \u2014 server ignored Range and answered 200 (len "
          "5000000, url "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string id = id_ + "-" + std::to_string(&row - rows.data());
    DownloadServer server(testing::body_of(row.size));
    server.set_ranges(row.ranges);
    server.set_unknown_total(row.unknown_total);
    const auto path = library_ / ("." + id + ".download");
    const testing::Fetched result = testing::fetch(id, server.url(), path, row.announced, nullptr);
    ASSERT_TRUE(result) << result.message();
    EXPECT_EQ(server.requests().size(), row.requests);
    EXPECT_EQ(testing::read_file(path), server.body());
    std::string line = row.log_line;
    line.replace(line.find("{id}"), 4, id);
    EXPECT_EQ(count_containing(games_log_messages(), line), 1u) << line;
  }
}

TEST_F(DownloadPackage, ProbeNeverReadsTheBodyOfAServerThatIgnoresRange) {
  // Larger than the loopback socket buffers: a probe that read the body
  // would have let the server send all of it.
  DownloadServer server(testing::body_of(48 * 1024 * 1024));
  server.set_ranges(false);
  ASSERT_TRUE(testing::fetch(id_, server.url(), destination(), 0, nullptr));
  // The server notes a body as sent just after its last send, which may be
  // after the client has read it all.
  for (int wait = 0; wait < 200; ++wait) {
    const auto requests = server.requests();
    if (requests.size() == 2 && requests[1].body_completed) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].range, "bytes=0-0");
  EXPECT_FALSE(requests[0].body_completed);
  EXPECT_LT(requests[0].body_bytes_sent, server.body().size() / 2);
  EXPECT_EQ(requests[1].range, std::nullopt);
  EXPECT_TRUE(requests[1].body_completed);
}

TEST_F(DownloadPackage, ProbeThatCannotConnectFallsBackToOneFailingStream) {
  std::string url;
  {
    DownloadServer gone("x");
    url = gone.url();
  }
  const testing::Fetched result = testing::fetch(id_, url, destination(), 123, nullptr);
  ASSERT_FALSE(result);
  EXPECT_TRUE(result.message().starts_with("download failed: ")) << result.message();
  EXPECT_EQ(
      count_containing(games_log_messages(),
                       "download: single stream for " + id_ +
                           " \u2014 range probe could not connect (len 123, url " + url + ")"),
      1u);
  EXPECT_FALSE(std::filesystem::exists(destination()));
}

TEST_F(DownloadPackage, FailedAttemptsAreRetriedWithTheirLogLines) {
  constexpr std::uint64_t kSize = 10'000'000;
  DownloadServer server(testing::body_of(kSize));
  std::atomic<int> segment3_requests{0};
  server.set_script([&](const ServedRequest& request) {
    if (request.range == "bytes=0-0" || segment_of(request, kSize) != 3) return Reply{};
    const int n = segment3_requests++;
    if (n == 0) return Reply::with_status(503);
    if (n == 1) return Reply::break_off_after(100'000);  // the body breaks off
    return Reply{};
  });
  testing::FastRetries retries;
  const testing::Fetched result =
      testing::fetch(id_, server.url(), destination(), 0, nullptr, retries.options());
  ASSERT_TRUE(result) << result.message();
  EXPECT_EQ(testing::read_file(destination()), server.body());

  const std::vector<std::chrono::milliseconds> waits{std::chrono::seconds(1),
                                                     std::chrono::seconds(2)};
  EXPECT_EQ(retries.waits, waits);
  const auto log = games_log_messages();
  EXPECT_EQ(
      count_containing(
          log,
          "download: " + id_ +
              " segment 3 retry 1/5 in 1s after download failed: HTTP 503 Service Unavailable"),
      1u);
  EXPECT_EQ(count_containing(log, "download: " + id_ +
                                      " segment 3 retry 2/5 in 2s after download interrupted: "),
            1u);
  // The third request continues where the broken body stopped.
  std::vector<std::string> segment3;
  for (const auto& request : server.ranged_requests()) {
    if (segment_of(request, kSize) == 3) segment3.push_back(*request.range);
  }
  const std::vector<std::string> expected{"bytes=3750000-4999999", "bytes=3750000-4999999",
                                          "bytes=3850000-4999999"};
  EXPECT_EQ(segment3, expected);
}

// Segments that never succeed: the others still finish, and the
// highest-numbered failure is the answer.
TEST_F(DownloadPackage, SegmentsThatGiveUp) {
  constexpr std::uint64_t kSize = 10'000'000;
  struct Row {
    const char* name;
    std::vector<std::pair<std::uint64_t, Reply>> failing;
    std::string error;
  };
  const std::array rows{
      Row{"one segment",
          {{5, Reply::with_status(503)}},
          "download failed: HTTP 503 Service Unavailable (gave up after 6 attempts)"},
      Row{"two segments report the higher one",
          {{2, Reply::with_status(500)}, {6, Reply::with_status(404)}},
          "download failed: HTTP 404 Not Found (gave up after 6 attempts)"},
      Row{"another range than the one asked for",
          {{1, Reply::shifted_range()}},
          "download failed: server answered range \"bytes 1250001-2500000/10000000\" instead of "
          "bytes "
          "1250000-2499999 (gave up after 6 attempts)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto [id, path] = row_download(&row - rows.data());
    DownloadServer server(testing::body_of(kSize));
    server.set_script([&](const ServedRequest& request) {
      if (request.range == "bytes=0-0") return Reply{};
      for (const auto& [segment, reply] : row.failing) {
        if (segment_of(request, kSize) == segment) return reply;
      }
      return Reply{};
    });
    testing::FastRetries retries;
    // A failing task stops the handing out of pieces: its retries wait until
    // every task holds its first piece, however slowly the threads start.
    retries.during_wait = [&server] {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (server.ranged_requests().size() < 8 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    };
    const testing::Fetched result =
        testing::fetch(id, server.url(), path, 0, nullptr, retries.options());
    ASSERT_FALSE(result);
    EXPECT_EQ(result.message(), row.error);
    EXPECT_EQ(server.ranged_requests().size(), 8 - row.failing.size() + 6 * row.failing.size());
    EXPECT_EQ(retries.waits.size(), 5 * row.failing.size());
    EXPECT_EQ(
        count_containing(games_log_messages(), "download: " + id + " failed \u2014 " + row.error +
                                                   "; keeping " + path.string() + " for resume"),
        1u);
    EXPECT_TRUE(std::filesystem::exists(path.parent_path() / ("." + id + ".parts")));

    // The bytes of the failing segments were never overwritten by a wrong body.
    const std::string written = testing::read_file(path);
    ASSERT_EQ(written.size(), kSize);
    const std::uint64_t L = segment_length(kSize);
    for (std::uint64_t segment = 0; segment < 8; ++segment) {
      const bool failed =
          std::any_of(row.failing.begin(), row.failing.end(),
                      [&](const auto& failing) { return failing.first == segment; });
      const std::string expected =
          failed ? std::string(L, '\0') : server.body().substr(segment * L, L);
      EXPECT_EQ(written.substr(segment * L, L) == expected, true) << "segment " << segment;
    }
  }
}

// A segment request answered with the whole body: the server ignores ranges
// after all. No retry, no written segment body: one log line, the resume
// file gone, and the file fetched again as one plain stream.
TEST_F(DownloadPackage, SegmentAnsweredWithTheWholeBodySwitchesToOneStream) {
  constexpr std::uint64_t kSize = 10'000'000;
  struct Row {
    const char* name;
    std::function<bool(std::uint64_t segment)> whole;
  };
  const std::array rows{
      Row{"one segment", [](std::uint64_t segment) { return segment == 4; }},
      Row{"every segment", [](std::uint64_t) { return true; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto [id, path] = row_download(&row - rows.data());
    DownloadServer server(testing::body_of(kSize));
    server.set_script([&](const ServedRequest& request) {
      if (!request.range || request.range == "bytes=0-0") return Reply{};
      if (row.whole(segment_of(request, kSize))) return Reply::whole();
      if (segment_of(request, kSize) != 4) return Reply::stall_after(1000);  // still running
      return Reply{};
    });
    testing::FastRetries retries;
    DownloadOptions options = retries.options();
    options.stall_window = std::chrono::seconds(2);
    const testing::Fetched result = testing::fetch(id, server.url(), path, 0, nullptr, options);
    server.release_stalls();
    ASSERT_TRUE(result) << result.message();

    EXPECT_EQ(testing::read_file(path), server.body());
    EXPECT_FALSE(std::filesystem::exists(path.parent_path() / ("." + id + ".parts")));
    EXPECT_TRUE(retries.waits.empty());
    const auto requests = server.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().range, std::nullopt);
    EXPECT_TRUE(requests.back().body_completed);
    const auto messages = games_log_messages();
    EXPECT_EQ(count_containing(messages, "download: single stream for " + id + " "), 1u);
    EXPECT_EQ(count_containing(messages, "download: single stream for " + id +
                                             " \u2014 server ignored Range for a segment "
                                             "request (len 10000000, url " +
                                             server.url() + ")"),
              1u);
    EXPECT_EQ(count_containing(messages, " retry "), 0u);
    EXPECT_EQ(count_containing(messages, " failed "), 0u);
  }
}

// A download that ends within one progress interval still reports, and the
// report after the shortened last wait carries the whole size.
TEST_F(DownloadPackage, FastSegmentedDownloadStillReportsProgress) {
  constexpr std::uint64_t kSize = kSegmentThreshold;
  DownloadServer server(testing::body_of(kSize));
  testing::ProgressLog progress;
  ASSERT_TRUE(testing::fetch(id_, server.url(), destination(), 0, progress.sink()));
  ASSERT_FALSE(progress.entries.empty());
  EXPECT_EQ(progress.entries.back().progress.received, kSize);
  EXPECT_EQ(progress.entries.back().progress.total, kSize);
}

TEST_F(DownloadPackage, SegmentedProgressIsThrottledAndMonotonic) {
  constexpr std::uint64_t kSize = 6'000'000;
  DownloadServer server(testing::body_of(kSize));
  server.set_pace(600'000);  // per connection: about 1.25 s for a segment
  testing::ProgressLog progress;
  ASSERT_TRUE(testing::fetch(id_, server.url(), destination(), 0, progress.sink()));

  ASSERT_GE(progress.entries.size(), 3u);
  for (std::size_t i = 0; i < progress.entries.size(); ++i) {
    const auto& entry = progress.entries[i];
    EXPECT_EQ(entry.progress.game_id, id_);
    EXPECT_EQ(entry.progress.total, kSize);
    EXPECT_LE(entry.progress.received, kSize);
    if (i == 0) continue;
    const auto& before = progress.entries[i - 1];
    EXPECT_GE(entry.progress.received, before.progress.received);
    // The last report follows the wait that the end of the segments cut short.
    if (i + 1 < progress.entries.size()) {
      EXPECT_GE(entry.at - before.at, std::chrono::milliseconds(240));
    }
  }
  EXPECT_EQ(progress.entries.back().progress.received, kSize);
  EXPECT_GT(progress.entries.back().progress.bytes_per_sec, 0u);
}

// A fresh segmented download reserves its file's blocks once, as a hint: a
// file system that cannot, or a full disk, still downloads; a resumed one
// keeps its file as it is.
TEST_F(DownloadPackage, ReservingTheFileIsOnlyAHint) {
  using Op = platform::FakeFileOps::Op;
  constexpr std::uint64_t kSize = 8'000'000;
  struct Row {
    const char* name;
    int reserve_errno;                // 0: no fault
    std::string resume;               // the resume file's text before the run ("" = none)
    int reserves;                     // calls of reserve on the destination
    std::size_t ranged;               // segment requests
    std::uint64_t announced = kSize;  // the manifest's size
  };
  const std::array rows{
      Row{"fresh download", 0, "", 1, 8},
      Row{"no reservation on this file system", EOPNOTSUPP, "", 1, 8},
      Row{"the disk is too full to reserve", ENOSPC, "", 1, 8},
      Row{"resumed download", 0, "{\"total\":8000000,\"done\":[0,0,0,3500000,0,0,0,8000000]}", 0,
          7},
      // Only a size the manifest announced and the server agrees with is reserved.
      Row{"no size announced", 0, "", 0, 8, 0},
      Row{"the server claims more than the manifest", 0, "", 0, 8, 6'000'000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto [id, path] = row_download(&row - rows.data());
    const auto parts = library_ / ("." + id + ".parts");
    DownloadServer server(testing::body_of(kSize, 21));
    if (!row.resume.empty()) {
      std::ofstream(path, std::ios::binary) << server.body();
      std::ofstream(parts, std::ios::binary) << row.resume;
    }
    platform::FakeFileOps files;
    if (row.reserve_errno != 0)
      files.fail_on_path(Op::reserve, path.string(), 1, row.reserve_errno);
    platform::ScopedOverride<platform::FileOps> installed(files);

    const testing::Fetched result = testing::fetch(id, server.url(), path, row.announced, nullptr);
    EXPECT_EQ(files.count(Op::reserve), row.reserves);
    if (row.announced != 0 && row.announced != kSize) continue;  // the server's size is used
    ASSERT_TRUE(result) << result.message();
    EXPECT_EQ(testing::read_file(path), server.body());
    EXPECT_FALSE(std::filesystem::exists(parts));
    EXPECT_EQ(server.ranged_requests().size(), row.ranged);
  }
}

}  // namespace
}  // namespace zl::install
