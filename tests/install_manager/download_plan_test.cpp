// The pure parts of the downloader: segment plan, retry policy, status
// texts, the probe's decision and the progress rate.
#include "install_manager/download_plan.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "install_manager/download_http_status.hpp"
#include "install_manager/download_probe.hpp"
#include "install_manager/download_progress.hpp"
#include "install_manager/download_retry.hpp"

namespace zl::install {
namespace {

// Ranges are inclusive at both ends: 10,000,000 / 8 = 1,250,000, so segment 0 is 0 to 1,249,999
// and segment 7 ends at 9,999,999, the last byte.
TEST(DownloadPlan, FreshTenMillionBytesGivesEightEqualRanges) {
  const auto ranges = plan_segments(10'000'000, std::vector<std::uint64_t>(8, 0));
  ASSERT_EQ(ranges.size(), 8u);
  for (std::uint64_t i = 0; i < 8; ++i) {
    EXPECT_EQ(ranges[i], (SegmentRange{i, i * 1'250'000, i * 1'250'000 + 1'249'999}));
  }
  EXPECT_EQ(segment_length(10'000'000), 1'250'000u);
  EXPECT_EQ(bytes_already_present(10'000'000, std::vector<std::uint64_t>(8, 0)), 0u);
}

// The segment length is rounded up: 4,194,305 / 8 is just over 524,288. Seven segments of 524,289
// bytes end before offset 3,670,023, which leaves 524,282 for the last.
TEST(DownloadPlan, ThresholdSizeHasEightSegmentsAndTheLastIsShorter) {
  // 4,194,305 bytes: L = 524,289, so the last segment holds what is left.
  const auto ranges = plan_segments(4'194'305, std::vector<std::uint64_t>(8, 0));
  ASSERT_EQ(ranges.size(), 8u);
  EXPECT_EQ(ranges.back(), (SegmentRange{7, 3'670'023, 4'194'304}));
  EXPECT_EQ(segment_count(4'194'304), 8u);
  // An empty download has no segments at all, not eight empty ones.
  EXPECT_EQ(segment_count(0), 0u);
}

// Resume entries are absolute file offsets of the next byte to fetch, not byte counts within a
// segment. An entry outside its own segment is ignored, so the segment is fetched again from its
// start.
TEST(DownloadPlan, ResumePositionsAreReadPerSegment) {
  constexpr std::uint64_t kSize = 10'000'000;
  constexpr std::uint64_t L = 1'250'000;
  struct Row {
    const char* name;
    std::vector<std::uint64_t> done;
    std::uint64_t segment;               // the segment the row looks at
    std::optional<std::uint64_t> first;  // nullopt: the segment gets no range
    std::uint64_t present;               // bytes counted as already on disk
  };
  // Segment 3 covers 3,750,000 to 4,999,999, so the entry 4 * L = 5,000,000 is one past its last
  // byte and means complete. For segment 6 the end is 8,750,000; an entry 5 higher cannot be right
  // and counts for nothing.
  const std::array rows{
      Row{"inside its segment resumes there", {300'000, 0, 0, 0, 0, 0, 0, 0}, 0, 300'000, 300'000},
      Row{"equal to its end is complete", {0, 0, 0, 4 * L, 0, 0, 0, 0}, 3, std::nullopt, L},
      Row{"beyond its end restarts and counts nothing",
          {0, 0, 0, 0, 0, 0, 7 * L + 5, 0},
          6,
          6 * L,
          0},
      Row{"before its start restarts", {0, 0, 0, 0, 0, 100, 0, 0}, 5, 5 * L, 0},
      Row{"missing entries count as 0", {0, 0}, 7, 7 * L, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto ranges = plan_segments(kSize, row.done);
    // A complete segment is left out of the plan, so a range's position in the vector can differ
    // from its segment index. The search has to go by index.
    const auto found = std::find_if(ranges.begin(), ranges.end(),
                                    [&](const SegmentRange& r) { return r.index == row.segment; });
    if (row.first) {
      ASSERT_NE(found, ranges.end());
      EXPECT_EQ(found->first, *row.first);
      // Resuming moves the first byte; the segment's end stays where a fresh plan puts it.
      EXPECT_EQ(found->last, std::min((row.segment + 1) * L, kSize) - 1);
    } else {
      EXPECT_EQ(found, ranges.end());
    }
    EXPECT_EQ(bytes_already_present(kSize, row.done), row.present);
  }
}

// Retry k waits 2^(k-1) seconds. The array holds one wait per retry, so it must grow along with
// kRetriesPerSegment or the loop reads past its end.
TEST(DownloadRetry, WaitsDoubleFromOneToSixteenSeconds) {
  const std::array<long long, 5> expected{1, 2, 4, 8, 16};
  for (int k = 1; k <= kRetriesPerSegment; ++k)
    EXPECT_EQ(retry_wait(k).count(), expected[k - 1]) << k;
  // Six attempts are the first try plus five retries.
  EXPECT_EQ(gave_up_text("download failed: HTTP 503 Service Unavailable"),
            "download failed: HTTP 503 Service Unavailable (gave up after 6 attempts)");
}

TEST(DownloadHttpStatus, UsesTheStandardPhraseNotTheServers) {
  EXPECT_EQ(http_status_text(404), "404 Not Found");
  EXPECT_EQ(http_status_text(503), "503 Service Unavailable");
  EXPECT_EQ(http_status_text(416), "416 Range Not Satisfiable");
  // A code without a standard phrase keeps its number, so the message still tells what the server
  // sent.
  EXPECT_EQ(http_status_text(599), "599 <unknown status code>");
  EXPECT_EQ(http_status_text(0), "0 <unknown status code>");
}

TEST(DownloadProbe, ContentRangeTotal) {
  struct Row {
    const char* value;
    std::optional<std::uint64_t> total;
  };
  // The total is what follows the slash, or the whole value when there is none; blanks around it
  // and a leading plus are accepted. Zero, a negative number and trailing bytes that are not
  // digits give no total. The largest 64-bit value passes, and one more overflows to nullopt.
  const std::array rows{
      Row{"bytes 0-0/10000000", 10'000'000},
      Row{"bytes 0-0/ +42 ", 42},
      Row{"\t77\t", 77},
      Row{"bytes 0-0/*", std::nullopt},
      Row{"bytes 0-0/0", std::nullopt},
      Row{"bytes 0-0/+", std::nullopt},
      Row{"bytes 0-0/-5", std::nullopt},
      Row{"bytes 0-0/18446744073709551616", std::nullopt},
      Row{"bytes 0-0/18446744073709551615", std::numeric_limits<std::uint64_t>::max()},
      Row{"bytes 0-0/12\x01", std::nullopt},
      Row{"bytes 0-0/1\xc3\xa9", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(content_range_total(row.value), row.total);
  }
}

TEST(DownloadProbe, DecisionFromTheAnswer) {
  struct Row {
    const char* name;
    std::optional<ProbeAnswer> answer;
    std::uint64_t announced;
    ProbeDecision expected;
  };
  // For a 206 the total comes from Content-Range, then from the announced size; the answer's
  // Content-Length describes the part sent and is not used. A 200 does take its Content-Length,
  // 123 here instead of the announced 9. A 404 ignores its length of 10, which belongs to the
  // error page, and keeps 9.
  const std::array rows{
      Row{"no answer", std::nullopt, 9, {9, false, "range probe could not connect"}},
      Row{"206 at the threshold",
          ProbeAnswer{206, "bytes 0-0/4194304", 5},
          0,
          {4'194'304, true, ""}},
      Row{"206 below the threshold",
          ProbeAnswer{206, "bytes 0-0/4194303", 5},
          0,
          {4'194'303, false, "too small to segment (4194303 bytes)"}},
      Row{"206 with unknown total uses the announced size",
          ProbeAnswer{206, "bytes 0-0/*", 1},
          5'000'000,
          {5'000'000, true, ""}},
      Row{"206 with unknown total and nothing announced",
          ProbeAnswer{206, "bytes 0-0/*", 1},
          0,
          {0, false, "too small to segment (0 bytes)"}},
      Row{"206 without Content-Range",
          ProbeAnswer{206, std::nullopt, 1},
          6'000'000,
          {6'000'000, true, ""}},
      Row{"200 takes Content-Length",
          ProbeAnswer{200, std::nullopt, 123},
          9,
          {123, false, "server ignored Range and answered 200"}},
      Row{"204 without Content-Length",
          ProbeAnswer{204, std::nullopt, std::nullopt},
          9,
          {9, false, "server ignored Range and answered 204"}},
      Row{"404", ProbeAnswer{404, std::nullopt, 10}, 9, {9, false, "range probe returned 404"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(decide_from_probe(row.answer, row.announced), row.expected);
  }
}

TEST(DownloadProgress, RateIsTruncatedAndClamped) {
  EXPECT_EQ(bytes_per_sec(1000, 2.0), 500u);
  // 999 bytes over a billion seconds is a fraction below one, which truncates to 0.
  EXPECT_EQ(bytes_per_sec(999, 1.0e9), 0u);
  EXPECT_EQ(bytes_per_sec(5, 0.0), 5000u);  // elapsed below 1 ms counts as 1 ms
  // Dividing by 0.001 gives a value far above 64 bits, and converting that to an integer would be
  // undefined, so the result stops at the maximum.
  EXPECT_EQ(bytes_per_sec(std::numeric_limits<std::uint64_t>::max(), 0.0),
            std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(bytes_per_sec(10, std::numeric_limits<double>::quiet_NaN()), 0u);
}

}  // namespace
}  // namespace zl::install
