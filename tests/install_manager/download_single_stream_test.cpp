// The single stream: what it writes, its failures, pause and cancel, and its
// progress reports.
#include <gtest/gtest.h>

#include <array>
#include <thread>

#include "download_fixture.hpp"
#include "install_manager/downloader.hpp"
#include "support/download_server.hpp"

namespace zl::install {
namespace {

using zl::test::DownloadServer;
using zl::test::Reply;
using zl::test::ServedRequest;

// The fixture behind it supplies id_, library_ and destination(). The first and the pause test
// build an id and a path for each row; the others use the fixture's own.
class DownloadSingleStream : public testing::DownloadTest {};

// Replies for the request without Range (the probe is answered normally).
std::function<Reply(const ServedRequest&)> on_stream(Reply reply) {
  // The reply is captured by value, so the script still holds it after the caller's temporary or
  // row is gone. A request with a Range gets a default Reply, which keeps a scripted failure on
  // the stream itself.
  return [reply](const ServedRequest& request) { return request.range ? Reply{} : reply; };
}

TEST_F(DownloadSingleStream, WritesTheBodyAndReportsItsErrors) {
  struct Row {
    const char* name;
    bool chunked;
    Reply reply;
    std::string error;  // empty: success; a trailing "*" compares only the prefix
  };
  // The body has 1,000,000 bytes, so a break after 300,000 leaves it short in both framings. With
  // a Content-Length the count shows it; a chunked body has no announced size, and only the absent
  // closing chunk tells that it ended early.
  const std::array rows{
      Row{"plain body", false, Reply{}, ""},
      Row{"chunked body", true, Reply{}, ""},
      Row{"status 404", false, Reply::with_status(404), "download failed: HTTP 404 Not Found"},
      Row{"status 599", false, Reply::with_status(599),
          "download failed: HTTP 599 <unknown status code>"},
      Row{"body shorter than its Content-Length", false, Reply::break_off_after(300'000),
          "download interrupted: *"},
      Row{"chunked body that breaks off", true, Reply::break_off_after(300'000),
          "download interrupted: *"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The row's offset in the array makes the id unique: the third row gets id_ + "-2". This needs
    // the loop to bind rows by reference, since the address of a copy would not lie inside the
    // array.
    const std::string id = id_ + "-" + std::to_string(&row - rows.data());
    const auto path = library_ / ("." + id + ".download");
    DownloadServer server(testing::body_of(1'000'000));
    server.set_ranges(false);
    server.set_chunked(row.chunked);
    server.set_script(on_stream(row.reply));
    const testing::Fetched result = testing::fetch(id, server.url(), path, 0, nullptr);
    if (row.error.empty()) {
      ASSERT_TRUE(result) << result.message();
      EXPECT_EQ(testing::read_file(path), server.body());
    } else if (row.error.ends_with("*")) {
      ASSERT_FALSE(result);
      // The last character, the "*", is cut off before the comparison, so "download interrupted: "
      // must open the message and the rest is free.
      EXPECT_TRUE(result.message().starts_with(row.error.substr(0, row.error.size() - 1)))
          << result.message();
    } else {
      ASSERT_FALSE(result);
      EXPECT_EQ(result.message(), row.error);
    }
    // Checked for successes and failures alike: a single stream leaves no ".parts" entry beside
    // its file.
    EXPECT_FALSE(std::filesystem::exists(library_ / ("." + id + ".parts")));
  }
}

TEST_F(DownloadSingleStream, FailedStatusLeavesAnOlderFileUntouched) {
  DownloadServer server(testing::body_of(1000));
  server.set_ranges(false);
  server.set_script(on_stream(Reply::with_status(503)));
  { std::ofstream(destination()) << "older"; }
  // The temporary stream above closes at the end of its statement, so "older" is on disk before
  // the download starts. The status has to be judged before the destination is truncated, or that
  // text would be lost to a reply that brings no usable body.
  const testing::Fetched result = testing::fetch(id_, server.url(), destination(), 0, nullptr);
  EXPECT_EQ(result.message(), "download failed: HTTP 503 Service Unavailable");
  EXPECT_EQ(testing::read_file(destination()), "older");
}

TEST_F(DownloadSingleStream, EmptyBodyStillCreatesTheFile) {
  // With no bytes to deliver, creating the file cannot depend on a first piece of the body
  // arriving.
  DownloadServer server("");
  server.set_ranges(false);
  ASSERT_TRUE(testing::fetch(id_, server.url(), destination(), 0, nullptr));
  EXPECT_TRUE(std::filesystem::exists(destination()));
  EXPECT_EQ(std::filesystem::file_size(destination()), 0u);
}

// Pause and cancel end the stream and remove its partial file, whether bytes
// are flowing or the server has stalled.
TEST_F(DownloadSingleStream, PauseAndCancelRemoveThePartialFile) {
  struct Row {
    const char* name;
    bool pause;
    bool stalled;
    std::string error;
  };
  const std::array rows{
      Row{"pause while bytes arrive", true, false, "(paused)"},
      Row{"cancel while bytes arrive", false, false, "(cancelled)"},
      Row{"cancel while the server stalls", false, true, "(cancelled)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string id = id_ + "-" + std::to_string(&row - rows.data());
    const auto path = library_ / ("." + id + ".download");
    DownloadServer server(testing::body_of(2'000'000));
    server.set_ranges(false);
    // Read as bytes per second, this pace spreads the body over 2,000,000 / 400,000 = 5 seconds.
    // That is longer than the 4 seconds allowed below, so a download that ran on to its end would
    // also fail on time.
    server.set_pace(400'000);
    if (row.stalled) server.set_script(on_stream(Reply::stall_after(100'000)));
    testing::ProgressLog progress;
    bool marked = false;
    progress.also = [&](const testing::DownloadReport& report) {
      // The mark is set once, at the first report of 200,000 bytes or more, when part of the body
      // has already been received.
      if (report.received < 200'000 || marked) return;
      marked = true;
      row.pause ? mark_paused(id) : mark_cancelled(id);
    };
    std::thread marker;
    // The stalled server stops at 100,000 bytes, below the 200,000 the callback waits for, so the
    // mark has to come from another thread while fetch is blocked.
    if (row.stalled) {
      marker = std::thread([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        mark_cancelled(id);
      });
    }
    const auto started = std::chrono::steady_clock::now();
    const testing::Fetched result = testing::fetch(id, server.url(), path, 0, progress.sink());
    const auto took = std::chrono::steady_clock::now() - started;
    // The thread holds id by reference, so it must end before this row's scope does. Joining
    // before the marks are removed also keeps a late mark_cancelled from leaving one behind.
    if (marker.joinable()) marker.join();
    // Both marks are cleared whichever one the row set; removing an absent mark has no effect.
    unmark_paused(id);
    unmark_cancelled(id);
    EXPECT_EQ(result.message(), row.error);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_LT(took, std::chrono::seconds(4));
  }
}

TEST_F(DownloadSingleStream, ProgressIsThrottledAndMonotonic) {
  constexpr std::size_t kSize = 1'500'000;
  DownloadServer server(testing::body_of(kSize));
  server.set_ranges(false);
  server.set_pace(1'000'000);
  testing::ProgressLog progress;
  ASSERT_TRUE(testing::fetch(id_, server.url(), destination(), 0, progress.sink()));
  // Three entries at least give the loop two neighbouring pairs to compare; with a single report
  // the order and spacing checks would pass without testing anything.
  ASSERT_GE(progress.entries.size(), 3u);
  for (std::size_t i = 0; i < progress.entries.size(); ++i) {
    const auto& entry = progress.entries[i].progress;
    EXPECT_EQ(entry.total, kSize);
    EXPECT_LE(entry.received, kSize);
    if (i == 0) continue;
    // Strictly greater: two reports with the same byte count would fail. The last pair is compared
    // too, so the closing report must also keep its distance from the one before it.
    EXPECT_GT(entry.received, progress.entries[i - 1].progress.received);
    // Measured in the sink, a little after the downloader read its clock.
    EXPECT_GE(progress.entries[i].at - progress.entries[i - 1].at, std::chrono::milliseconds(240));
  }
}

}  // namespace
}  // namespace zl::install
