// A segment answer is written only inside its range: surplus body bytes (on
// any piece, the last included) never overwrite the next piece. A resume
// file kept for another package of the same size is not resumed.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>

#include "download_fixture.hpp"
#include "install_manager/download_control.hpp"
#include "install_manager/downloader.hpp"
#include "install_manager/install_controls.hpp"
#include "support/download_server.hpp"

namespace zl::install {
namespace {

using zl::test::DownloadServer;
using zl::test::Reply;
using zl::test::ServedRequest;

// Both tests download a body of this size from a local server into the same destination and
// compare the file with the body byte for byte. The size is split into eight segments of 1,000,000
// bytes, so the last one ends at byte 7,999,999.
constexpr std::uint64_t kSize = 8'000'000;

class DownloadAnswerBounds : public testing::DownloadTest {};

TEST_F(DownloadAnswerBounds, surplus_body_bytes_are_not_written) {
  struct Row {
    const char* name;
    bool only_the_last;
  };
  for (const Row& row : {Row{"every piece", false}, Row{"the last piece", true}}) {
    SCOPED_TRACE(row.name);
    DownloadServer server(testing::body_of(kSize));
    server.set_script([&](const ServedRequest& request) {
      // The one-byte probe is answered normally in both rows. The surplus is 1,048,576 bytes,
      // longer than a whole segment, so an unbounded write would run across the entire next piece,
      // or past the end of the file after the last one.
      const bool probe = request.range == "bytes=0-0";
      const bool last = request.last && *request.last == kSize - 1;
      if (probe || (row.only_the_last && !last)) return Reply{};
      return Reply::with_surplus(1 << 20);
    });
    // Both rows share one id and destination, so leftovers of the first row could otherwise hide a
    // failure in the second.
    std::filesystem::remove(destination());
    std::filesystem::remove(resume_file());
    const testing::Fetched fetched =
        testing::fetch_hashed(id_, server.url(), destination(), 0, nullptr);
    ASSERT_TRUE(fetched) << fetched.message();
    EXPECT_EQ(testing::read_file(destination()), server.body());
  }
}

TEST_F(DownloadAnswerBounds, a_resume_file_for_another_digest_starts_clean) {
  DownloadServer first(testing::body_of(kSize, 1));
  // At this pace a segment takes about half a second, so pausing 300 ms after the eighth ranged
  // request lands mid-download. The wait for those requests ends after about 5 seconds in any
  // case, so the join cannot hang on it.
  first.set_pace(2'000'000);
  DownloadPlan plan{id_, first.url(), kSize, true, destination()};
  plan.expected_sha256 = testing::sha256_hex(first.body());
  std::thread pauser([&] {
    for (int i = 0; i < 500 && first.ranged_requests().size() < 8; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    mark_paused(id_);
  });
  const DownloadOutcome paused =
      run_download(plan, DownloadControl::following_marks(id_), nullptr, {});
  pauser.join();
  // The mark belongs to the id, not to the finished run; left in place, it would pause the second
  // run too.
  unmark_paused(id_);
  ASSERT_EQ(paused.kind, DownloadOutcome::Kind::paused);
  EXPECT_NE(testing::read_file(resume_file()).find("\"sha256\":\"" + plan.expected_sha256 + "\""),
            std::string::npos);

  // Seed 2 changes the content but not the size, so a size check alone would accept the old resume
  // file.
  DownloadServer second(testing::body_of(kSize, 2));
  plan.url = second.url();
  plan.expected_sha256 = testing::sha256_hex(second.body());
  const DownloadOutcome done =
      run_download(plan, DownloadControl::following_marks(id_), nullptr, {});
  ASSERT_EQ(done.kind, DownloadOutcome::Kind::completed) << done.error.message;
  EXPECT_EQ(done.sha256.value_or(""), plan.expected_sha256);
  EXPECT_EQ(testing::read_file(destination()), second.body());
  // The matching digest alone would not show why the download restarted; the single log line ties
  // it to the rejected resume file.
  EXPECT_EQ(testing::count_containing(
                testing::games_log_messages(),
                "download: " + id_ + " resume file is for another package; starting clean"),
            1u);
}

}  // namespace
}  // namespace zl::install
