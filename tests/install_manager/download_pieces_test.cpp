// The pieces of a segmented download: how the ranges still to fetch are cut,
// the order the segment tasks take them in, the gap-free prefix the hasher
// follows, and the resume file's entries (each segment's gap-free run), also
// through a real download that pauses with a hole and resumes.
#include "install_manager/download_pieces.hpp"

#include <gtest/gtest.h>

#include <array>

#include "download_fixture.hpp"
#include "install_manager/download_plan.hpp"
#include "install_manager/downloader.hpp"
#include "support/download_server.hpp"

namespace zl::install {
namespace {

using zl::test::DownloadServer;
using zl::test::Reply;
using zl::test::ServedRequest;

constexpr std::uint64_t MiB = 1 << 20;

// 48 MiB: segments of 6 MiB, each cut into a piece of 4 MiB and one of 2 MiB.
constexpr std::uint64_t kSize = 48 * MiB;
constexpr std::uint64_t L = 6 * MiB;

// The pieces cover exactly the ranges plan_segments leaves, in file order,
// none longer than piece_length and none crossing its segment's end.
TEST(DownloadPieces, PiecesCoverTheRangesStillToFetchInFileOrder) {
  struct Row {
    const char* name;
    std::uint64_t size;
    std::vector<std::uint64_t> done;
    std::size_t pieces;
    std::uint64_t length;  // piece_length
  };
  const std::array rows{
      Row{"small download: one piece per segment", 8'000'000, {}, 8, 1'000'000},
      Row{"1 GiB: 4 MiB pieces", 1024 * MiB, {}, 256, 4 * MiB},
      Row{"segments of 6 MiB: a long and a short piece each", kSize, {}, 16, 4 * MiB},
      Row{"a size that does not divide by eight", kSize + 5, {}, 16, 4 * MiB},
      Row{"resumed: segment 1 at 1 MiB in, segment 7 complete",
          kSize,
          {0, L + MiB, 0, 0, 0, 0, 0, kSize},
          14,
          4 * MiB},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(piece_length(row.size), row.length);
    const std::vector<Piece> pieces = plan_pieces(row.size, row.done);
    ASSERT_EQ(pieces.size(), row.pieces);
    std::size_t next = 0;
    for (const SegmentRange& range : plan_segments(row.size, row.done)) {
      std::uint64_t expected_first = range.first;
      while (expected_first <= range.last) {
        ASSERT_LT(next, pieces.size());
        const Piece& piece = pieces[next++];
        EXPECT_EQ(piece.segment, range.index);
        EXPECT_EQ(piece.first, expected_first);
        EXPECT_EQ(piece.last, std::min(expected_first + row.length - 1, range.last));
        expected_first = piece.last + 1;
      }
    }
    EXPECT_EQ(next, pieces.size());
  }
}

TEST(DownloadPieces, TasksTakeTheLowestPieceNobodyHolds) {
  PieceBoard board(kSize, {});
  ASSERT_EQ(board.piece_count(), 16u);
  for (std::size_t expected = 0; expected < 4; ++expected) EXPECT_EQ(board.take(), expected);
  // A piece given back goes out again before any higher one.
  board.release(1);
  EXPECT_EQ(board.take(), 1u);
  // A piece completed before it was handed out (a second task's leftover
  // run) is skipped.
  board.advance(4, board.piece(4).last + 1);
  EXPECT_EQ(board.take(), 5u);
  // A complete piece given back is not handed out again.
  board.advance(0, board.piece(0).last + 1);
  board.release(0);
  EXPECT_EQ(board.take(), 6u);
  board.stop_handing_out();
  EXPECT_EQ(board.take(), std::nullopt);
}

TEST(DownloadPieces, EmptyBoardHandsOutNothing) {
  PieceBoard board(kSize, {L, 2 * L, 3 * L, 4 * L, 5 * L, 6 * L, 7 * L, 8 * L});
  EXPECT_EQ(board.piece_count(), 0u);
  EXPECT_EQ(board.take(), std::nullopt);
  EXPECT_EQ(board.written_prefix(), kSize);
}

// The prefix the hasher may read and the entries of the resume file, for
// the pieces written so far (piece k of a fresh 48 MiB board: segment k / 2,
// the even ones 4 MiB long from the segment's start).
TEST(DownloadPieces, PrefixAndResumeEntriesFollowTheWrittenPieces) {
  struct Written {
    std::size_t piece;
    std::uint64_t bytes;  // from the piece's start
  };
  struct Row {
    const char* name;
    std::vector<std::uint64_t> done;  // the resume file the board starts from
    std::size_t taken;                // pieces handed out first (0..taken-1)
    std::vector<Written> written;
    std::uint64_t prefix;
    std::vector<std::uint64_t> entries;
  };
  const std::vector<std::uint64_t> fresh;
  const std::array rows{
      Row{"nothing written or taken", fresh, 0, {}, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
      Row{"taken, nothing written: a taken segment records its start",
          fresh,
          3,
          {},
          0,
          {0, L, 0, 0, 0, 0, 0, 0}},
      Row{"the first piece whole, the second half",
          fresh,
          2,
          {{0, 4 * MiB}, {1, MiB}},
          5 * MiB,
          {5 * MiB, 0, 0, 0, 0, 0, 0, 0}},
      // Bytes after a hole count for nothing: not in the prefix, not in the
      // segment's entry.
      Row{"a segment's second piece whole, its first barely begun",
          fresh,
          4,
          {{0, 4 * MiB}, {1, 2 * MiB}, {2, 1000}, {3, 2 * MiB}},
          L + 1000,
          {L, L + 1000, 0, 0, 0, 0, 0, 0}},
      Row{"every piece whole",
          fresh,
          16,
          {{0, 4 * MiB},
           {1, 2 * MiB},
           {2, 4 * MiB},
           {3, 2 * MiB},
           {4, 4 * MiB},
           {5, 2 * MiB},
           {6, 4 * MiB},
           {7, 2 * MiB},
           {8, 4 * MiB},
           {9, 2 * MiB},
           {10, 4 * MiB},
           {11, 2 * MiB},
           {12, 4 * MiB},
           {13, 2 * MiB},
           {14, 4 * MiB},
           {15, 2 * MiB}},
          kSize,
          {L, 2 * L, 3 * L, 4 * L, 5 * L, 6 * L, 7 * L, 8 * L}},
      // Resumed with segment 0 at 1 MiB in and segment 7 complete: its
      // pieces start at 1 MiB; the untouched segments keep what they held.
      Row{"resumed: the kept bytes count, untouched entries stay",
          {MiB, 0, 0, 0, 0, 0, 5 * L + 7, 8 * L},
          1,
          {{0, MiB}},
          2 * MiB,
          {2 * MiB, 0, 0, 0, 0, 0, 5 * L + 7, 8 * L}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PieceBoard board(kSize, row.done);
    for (std::size_t i = 0; i < row.taken; ++i) ASSERT_EQ(board.take(), i);
    for (const Written& written : row.written) {
      board.advance(written.piece, board.piece(written.piece).first + written.bytes);
    }
    EXPECT_EQ(board.written_prefix(), row.prefix);
    EXPECT_EQ(board.segment_positions(), row.entries);
  }
}

class DownloadInPieces : public testing::DownloadTest {};

// A download of many pieces asks for each piece once, each within its
// segment and at most 4 MiB long, and writes the whole body.
TEST_F(DownloadInPieces, EachPieceIsAskedForOnce) {
  DownloadServer server(testing::body_of(kSize + 5, 21));
  const testing::Fetched result = testing::fetch(id_, server.url(), destination(), 0, nullptr);
  ASSERT_TRUE(result) << result.message();
  EXPECT_EQ(testing::read_file(destination()), server.body());
  EXPECT_FALSE(std::filesystem::exists(resume_file()));

  std::vector<std::pair<std::uint64_t, std::uint64_t>> asked;
  for (const ServedRequest& request : server.ranged_requests()) {
    ASSERT_TRUE(request.first && request.last);
    asked.emplace_back(*request.first, *request.last);
  }
  std::sort(asked.begin(), asked.end());
  std::vector<std::pair<std::uint64_t, std::uint64_t>> expected;
  for (const Piece& piece : plan_pieces(kSize + 5, {}))
    expected.emplace_back(piece.first, piece.last);
  EXPECT_EQ(asked, expected);
}

// Paused while one piece is stuck after 1000 bytes and every other piece is
// whole: the resume file keeps its eight entries and counts no byte after
// the hole, and the next run asks for exactly the rest of that segment.
TEST_F(DownloadInPieces, PauseWithAHoleResumesFromEachSegmentsGapFreeRun) {
  DownloadServer server(testing::body_of(kSize, 22));
  // The piece at L sticks after 1000 bytes, also when a second connection
  // asks for its rest.
  server.set_script([](const ServedRequest& request) {
    const bool stuck_piece = request.first && *request.first >= L && *request.first < L + 4 * MiB;
    if (!stuck_piece) return Reply{};
    return Reply::stall_after(*request.first == L ? 1000 : 0);
  });
  // Marks the pause once everything but the stuck piece's rest is written.
  testing::ProgressLog progress;
  progress.also = [&](const testing::DownloadReport& report) {
    if (report.received == kSize - 4 * MiB + 1000) mark_paused(id_);
  };
  const testing::Fetched paused =
      testing::fetch(id_, server.url(), destination(), 0, progress.sink());
  server.release_stalls();
  ASSERT_EQ(paused.message(), "(paused)");
  const auto state = [](std::vector<std::uint64_t> done) {
    std::string text = "{\"total\":" + std::to_string(kSize) + ",\"done\":[";
    for (std::size_t i = 0; i < done.size(); ++i) {
      text += (i ? "," : "") + std::to_string(done[i]);
    }
    return text + "]}";
  };
  EXPECT_EQ(testing::read_file(resume_file()),
            state({L, L + 1000, 3 * L, 4 * L, 5 * L, 6 * L, 7 * L, 8 * L}));

  unmark_paused(id_);
  server.set_script({});
  const std::size_t first_run = server.requests().size();
  const testing::Fetched resumed = testing::fetch(id_, server.url(), destination(), 0, nullptr);
  ASSERT_TRUE(resumed) << resumed.message();
  EXPECT_EQ(testing::read_file(destination()), server.body());
  std::vector<std::string> asked;
  const auto requests = server.requests();
  for (std::size_t i = first_run; i < requests.size(); ++i) {
    if (requests[i].range != "bytes=0-0") asked.push_back(requests[i].range.value_or("none"));
  }
  const std::uint64_t from = L + 1000;
  std::vector<std::string> expected{
      "bytes=" + std::to_string(from) + "-" + std::to_string(from + 4 * MiB - 1),
      "bytes=" + std::to_string(from + 4 * MiB) + "-" + std::to_string(2 * L - 1),
  };
  std::sort(asked.begin(), asked.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(asked, expected);
}

}  // namespace
}  // namespace zl::install
