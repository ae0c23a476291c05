// Segmented downloads that stop and continue: pause, then resume in a new
// process from the resume file; cancel; stalls; and the clean starts.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <thread>

#include "download_fixture.hpp"
#include "install_manager/download_plan.hpp"
#include "install_manager/downloader.hpp"
#include "model/part_state.hpp"
#include "support/download_server.hpp"

// POSIX leaves this declaration to the program. It must stand outside the namespaces, or it would
// name a different variable than the C library's.
extern char** environ;

namespace zl::install {
namespace {

using testing::count_containing;
using testing::games_log_messages;
using zl::test::DownloadServer;
using zl::test::Reply;
using zl::test::ServedRequest;

// Segment k starts at k * 1,000,000. The size is above the 4,194,304 bytes needed for segmenting,
// and its segments are short enough to be one piece each, so a fresh run sends eight ranged
// requests.
constexpr std::uint64_t kSize = 8'000'000;  // L = 1,000,000

class DownloadResume : public testing::DownloadTest {
 protected:
  void write_resume_file(const std::string& text) {
    std::ofstream(resume_file(), std::ios::binary) << text;
  }

  // Runs the download in another process; answers its exit code.
  int download_in_child(const std::string& url) {
    // Built beside the test binary.
    const std::string child =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zl-download-child")
            .string();
    const std::string size = std::to_string(kSize);
    const std::string path = destination().string();
    // The child reads its arguments by position: URL, path, size, id. The pointers refer to the
    // named strings above, which must outlive the spawn call; the null pointer ends the list.
    std::vector<char*> argv{const_cast<char*>(child.c_str()), const_cast<char*>(url.c_str()),
                            const_cast<char*>(path.c_str()),  const_cast<char*>(size.c_str()),
                            const_cast<char*>(id_.c_str()),   nullptr};
    pid_t pid = 0;
    // posix_spawn returns an error number directly, so any nonzero value means that no child was
    // started.
    if (posix_spawn(&pid, child.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and answers -1, which the caller's comparison
    // with 0 rejects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(DownloadResume, PausedDownloadResumesInANewProcess) {
  DownloadServer server(testing::body_of(kSize));
  // Slows the transfer so that the pause lands while segments are still partly written.
  server.set_pace(1'000'000);  // per connection
  testing::ProgressLog progress;
  progress.also = [&](const testing::DownloadReport& report) {
    // Reports need not land exactly on 2,000,000 bytes, hence the comparison with >=. Later
    // reports may set the same mark again.
    if (report.received >= kSize / 4) mark_paused(id_);
  };
  const testing::Fetched paused =
      testing::fetch(id_, server.url(), destination(), 0, progress.sink());
  ASSERT_EQ(paused.message(), "(paused)");
  // The file has its full length although much of it is still unwritten. Its length therefore says
  // nothing about progress; that is kept in the resume file.
  EXPECT_EQ(std::filesystem::file_size(destination()), kSize);
  ASSERT_TRUE(std::filesystem::exists(resume_file()));
  EXPECT_EQ(count_containing(games_log_messages(), "download: " + id_ + " failed"), 0u);
  // Splits the server's request list: entries from this index on belong to the second run.
  const std::size_t first_run = server.requests().size();

  // Read before the second run, because a successful download removes the resume file.
  const auto saved = zl::parse_part_state(testing::read_file(resume_file()));
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->done.size(), 8u);

  unmark_paused(id_);
  server.set_pace(0);
  // The child shares no memory with this process, so what it knows of the first run has to come
  // from the disk.
  ASSERT_EQ(download_in_child(server.url()), 0);

  EXPECT_EQ(testing::sha256_hex(testing::read_file(destination())),
            testing::sha256_hex(server.body()));
  EXPECT_FALSE(std::filesystem::exists(resume_file()));
  // The second run asked each segment for exactly what the first had not written.
  const auto requests = server.requests();
  std::vector<std::string> asked;
  for (std::size_t i = first_run; i < requests.size(); ++i) {
    // Skips the probe. A request without a Range header becomes "none", which matches no expected
    // entry and so fails the comparison.
    if (requests[i].range != "bytes=0-0") asked.push_back(requests[i].range.value_or("none"));
  }
  std::vector<std::string> expected;
  std::size_t resumed = 0;
  for (std::uint64_t segment = 0; segment < 8; ++segment) {
    const std::uint64_t start = segment * 1'000'000;
    // An untouched segment may hold 0, which max lifts to its start. With 2,250,000 saved, segment
    // 2 asks for bytes=2250000-2999999; with 3,000,000 it is complete and asks for nothing.
    const std::uint64_t first = std::max(saved->done[segment], start);
    resumed += first > start ? 1 : 0;
    if (first <= start + 999'999)
      expected.push_back("bytes=" + std::to_string(first) + "-" + std::to_string(start + 999'999));
  }
  // Segments run in parallel, so requests arrive in no fixed order. Both lists are sorted as text,
  // which is enough for comparing them.
  std::sort(asked.begin(), asked.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(asked, expected);
  // Without this, a first run that saved nothing would still match, and the test would prove
  // nothing about resuming.
  EXPECT_GE(resumed, 1u);
  EXPECT_EQ(count_containing(games_log_messages(), "starting clean"), 0u);
}

// Pause or cancel reach the segments while the server sends nothing.
TEST_F(DownloadResume, StalledSegmentsSeePauseAndCancel) {
  struct Row {
    const char* name;
    bool pause;
    std::string error;
  };
  const std::array rows{Row{"pause", true, "(paused)"}, Row{"cancel", false, "(cancelled)"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row has its own id, and with it its own files, because the first row leaves its
    // download and resume file behind.
    const std::string id = id_ + "-" + row.name;
    const auto path = library_ / ("." + id + ".download");
    DownloadServer server(testing::body_of(kSize));
    // The probe is answered normally so that the download gets as far as its segments, which then
    // stall.
    server.set_script([](const ServedRequest& request) {
      return request.range == "bytes=0-0" ? Reply{} : Reply::stall_after(1000);
    });
    std::chrono::steady_clock::time_point marked_at;
    // Marks once every segment has its first 1000 bytes and the server stalls.
    std::thread marker([&] {
      // The deadline ends the loop even if the segments never reach this state. The mark is then
      // set anyway, so the fetch can end and the checks below report the failure.
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (std::chrono::steady_clock::now() < deadline) {
        const auto ranged = server.ranged_requests();
        if (ranged.size() == 8 &&
            std::all_of(ranged.begin(), ranged.end(), [](const ServedRequest& request) {
              return request.body_bytes_sent == 1000;
            })) {
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      // The server's count covers bytes sent, not bytes written. The pause gives the downloader
      // time to store them, since the resume file is compared exactly below.
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      row.pause ? mark_paused(id) : mark_cancelled(id);
      marked_at = std::chrono::steady_clock::now();
    });
    const testing::Fetched result = testing::fetch(id, server.url(), path, 0, nullptr);
    const auto ended = std::chrono::steady_clock::now();
    // The marker thread writes marked_at, so it may be read only after this join.
    marker.join();
    const auto took = ended - marked_at;
    unmark_paused(id);
    unmark_cancelled(id);

    EXPECT_EQ(result.message(), row.error);
    EXPECT_LT(took, std::chrono::seconds(3));  // about a second; slack for a loaded machine
    // The file and its resume state stay for a later run in both cases.
    EXPECT_EQ(std::filesystem::file_size(path), kSize);
    const std::string state = testing::read_file(library_ / ("." + id + ".parts"));
    // Segment k stopped 1000 bytes in, so its entry is k * 1,000,000 + 1000: 1000 for segment 0,
    // 7,001,000 for segment 7.
    EXPECT_EQ(state,
              "{\"total\":8000000,\"done\":[1000,1001000,2001000,3001000,4001000,5001000,6001000,"
              "7001000]}");
    const std::string failed_line =
        "download: " + id + " failed \u2014 Cancelled.; keeping " + path.string() + " for resume";
    // A cancel is logged as a failure that keeps its file; a pause writes no such line.
    EXPECT_EQ(count_containing(games_log_messages(), failed_line), row.pause ? 0u : 1u);
  }
}

TEST_F(DownloadResume, StallGuardFailsTheAttemptAndTheRetryFinishes) {
  DownloadServer server(testing::body_of(kSize));
  std::atomic<bool> stalled_once{false};
  server.set_script([&](const ServedRequest& request) {
    // The probe also starts at byte 0, so its range text is excluded. The exchange comes last
    // because it uses up the single stall: other requests must not reach it, and the retry then
    // finds it set and gets a normal reply.
    if (request.first == 0u && request.range != "bytes=0-0" && !stalled_once.exchange(true)) {
      return Reply::stall_after(0);  // nothing after the headers
    }
    return Reply{};
  });
  testing::FastRetries retries;
  DownloadOptions options = retries.options();
  // A short window lets the guard end the silent attempt within the test's time.
  options.stall_window = std::chrono::seconds(1);
  const testing::Fetched result =
      testing::fetch(id_, server.url(), destination(), 0, nullptr, options);
  ASSERT_TRUE(result) << result.message();
  EXPECT_EQ(testing::read_file(destination()), server.body());
  EXPECT_EQ(count_containing(
                games_log_messages(),
                "download: " + id_ + " segment 0 retry 1/5 in 1s after download interrupted: "),
            1u);
  server.release_stalls();
}

TEST_F(DownloadResume, PauseDuringARetryWaitSendsNoFurtherRequest) {
  DownloadServer server(testing::body_of(kSize));
  server.set_script([](const ServedRequest& request) {
    return request.first == 2'000'000u ? Reply::with_status(500) : Reply{};
  });
  testing::FastRetries retries;
  // Sets the mark inside the first retry wait, when segment 2 has failed once and has not yet
  // asked again.
  retries.during_wait = [&] { mark_paused(id_); };
  const testing::Fetched result =
      testing::fetch(id_, server.url(), destination(), 0, nullptr, retries.options());
  EXPECT_EQ(result.message(), "(paused)");
  std::size_t segment2 = 0;
  for (const auto& request : server.ranged_requests())
    segment2 += request.first == 2'000'000u ? 1 : 0;
  // Segment 2 is answered with 500 every time, so a second request would show that the wait ended
  // in a retry instead of the pause.
  EXPECT_EQ(segment2, 1u);
  EXPECT_EQ(retries.waits.size(), 1u);
}

// A pause wins over another segment's failure: the answer is the marker and
// no failure line is written.
TEST_F(DownloadResume, PauseWinsOverAFailedSegment) {
  DownloadServer server(testing::body_of(kSize));
  server.set_script([](const ServedRequest& request) {
    if (request.range == "bytes=0-0") return Reply{};
    if (request.first == 2'000'000u) return Reply::with_status(503);
    // Segment 5 sends nothing and keeps the download running after segment 2 has given up.
    // Otherwise the run could end as a plain failure before the mark is set.
    return request.first == 5'000'000u ? Reply::stall_after(0) : Reply{};
  });
  std::thread marker([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      std::size_t segment2 = 0;
      for (const auto& request : server.ranged_requests())
        segment2 += request.first == 2'000'000u ? 1 : 0;
      // Six requests are the first attempt and its five retries. The logged waits add up to 31
      // seconds, more than the 20-second deadline, so this relies on FastRetries not really
      // waiting that long.
      if (segment2 == 6) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The sixth request is counted when the server has seen it; this leaves time for its 503 to be
    // handled before the pause is marked.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    mark_paused(id_);
  });
  testing::FastRetries retries;
  const testing::Fetched result =
      testing::fetch(id_, server.url(), destination(), 0, nullptr, retries.options());
  marker.join();
  EXPECT_EQ(result.message(), "(paused)");
  EXPECT_EQ(count_containing(games_log_messages(), "download: " + id_ + " failed"), 0u);
  // The last retry was reached, so segment 2 had used up its attempts and was not merely cut short
  // by the pause.
  EXPECT_EQ(count_containing(games_log_messages(),
                             "download: " + id_ + " segment 2 retry 5/5 in 16s after "),
            1u);
}

// What a resume file and the destination's length decide before the segments start.
TEST_F(DownloadResume, ResumeStateDecidesWhereSegmentsStart) {
  struct Row {
    const char* name;
    std::string state;          // the resume file's text ("" = none)
    std::uint64_t file_length;  // of the destination before the run
    bool starting_clean_line;
    std::size_t ranged_requests;
    std::optional<std::uint64_t> segment3_start;  // nullopt: no request for segment 3
    bool reports;                                 // false: no progress report may come
  };
  const std::string all_done =
      "{\"total\":8000000,\"done\":[1000000,2000000,3000000,4000000,5000000,6000000,7000000,"
      "8000000]}";
  // A resume file counts only if its total, its eight entries and the destination's length all
  // fit; otherwise segment 3 starts at 3,000,000 again. Of the mismatches, just the wrong file
  // length is logged as a clean start; another total or seven entries are dropped without that
  // line.
  const std::array rows{
      Row{"no resume file", "", 0, false, 8, 3'000'000, true},
      Row{"matching state, segment 3 halfway",
          "{\"total\":8000000,\"done\":[0,0,0,3500000,0,0,0,0]}", kSize, false, 8, 3'500'000, true},
      Row{"matching state but the file has another length",
          "{\"total\":8000000,\"done\":[0,0,0,3500000,0,0,0,0]}", kSize - 1, true, 8, 3'000'000,
          true},
      Row{"state of another total", "{\"total\":9000000,\"done\":[0,0,0,3500000,0,0,0,0]}", kSize,
          false, 8, 3'000'000, true},
      Row{"state with seven entries", "{\"total\":8000000,\"done\":[0,0,0,3500000,0,0,0]}", kSize,
          false, 8, 3'000'000, true},
      Row{"every segment complete", all_done, kSize, false, 0, std::nullopt, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The row's index makes the id unique. The subtraction works because row is a reference into
    // the array; a copy would have an unrelated address.
    const std::string id = id_ + "-" + std::to_string(&row - rows.data());
    const auto path = library_ / ("." + id + ".download");
    const auto parts = library_ / ("." + id + ".parts");
    DownloadServer server(testing::body_of(kSize));
    // The bytes a resumed run keeps must already be the body's.
    { std::ofstream(path, std::ios::binary) << server.body().substr(0, row.file_length); }
    // With an empty text no file is created, which is a different case from an empty resume file.
    if (!row.state.empty()) std::ofstream(parts, std::ios::binary) << row.state;
    testing::ProgressLog progress;
    const testing::Fetched result = testing::fetch(id, server.url(), path, 0, progress.sink());
    ASSERT_TRUE(result) << result.message();
    // In the halfway row bytes 3,000,000 to 3,499,999 are not requested, so this also shows that
    // the kept bytes were left intact.
    EXPECT_EQ(testing::read_file(path), server.body());
    EXPECT_FALSE(std::filesystem::exists(parts));

    const auto ranged = server.ranged_requests();
    EXPECT_EQ(ranged.size(), row.ranged_requests);
    // Segment 3 is recognised by its last byte, because its first byte is what the rows vary.
    const auto segment3 =
        std::find_if(ranged.begin(), ranged.end(),
                     [](const ServedRequest& request) { return request.last == 3'999'999u; });
    if (row.segment3_start) {
      ASSERT_NE(segment3, ranged.end());
      EXPECT_EQ(segment3->first, row.segment3_start);
    } else {
      EXPECT_EQ(segment3, ranged.end());
    }
    const std::string clean_line = "download: " + id + " had resume state but the file is " +
                                   std::to_string(row.file_length) +
                                   " bytes, not 8000000 \u2014 starting clean";
    EXPECT_EQ(count_containing(games_log_messages(), clean_line),
              row.starting_clean_line ? 1u : 0u);
    // With every segment complete nothing is transferred, so there is no progress to report, yet
    // the download still succeeds and removes its resume file.
    if (!row.reports) {
      EXPECT_TRUE(progress.entries.empty());
    }
  }
}

}  // namespace
}  // namespace zl::install
