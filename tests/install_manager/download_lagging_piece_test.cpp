// A piece that lags far behind is fetched on a second connection once the
// other tasks are idle; whichever connection brings a byte first writes it,
// and no byte is written twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "download_fixture.hpp"
#include "install_manager/download_file.hpp"
#include "install_manager/download_lag.hpp"
#include "install_manager/download_pieces.hpp"
#include "support/download_server.hpp"

namespace zl::install {
namespace {

using test::DownloadServer;
using test::Reply;
using test::ServedRequest;
using Seconds = std::chrono::duration<double>;

constexpr std::uint64_t MiB = 1 << 20;
constexpr std::uint64_t kSize = 8 * MiB;  // eight pieces of 1 MiB
constexpr std::uint64_t L = MiB;

TEST(DownloadLag, APieceLagsWhenItsHolderIsFarSlowerThanAFreshConnection) {
  // The finished pieces ran at 1 MiB a second.
  const FinishedPieces finished{4 * MiB, Seconds(4)};
  struct Row {
    const char* name;
    std::vector<OpenPiece> open;
    FinishedPieces finished;
    std::optional<std::size_t> lagging;
  };
  const std::array rows{
      Row{"at a tenth of the rate, 3 MiB to go", {{3, 3 * MiB, MiB / 5, Seconds(2)}}, finished, 3},
      Row{"nothing written: left to the stall guard",
          {{5, MiB, 0, Seconds(2)}},
          finished,
          std::nullopt},
      Row{"at a fifth of the rate",
          {{3, 3 * MiB, 2 * MiB / 5, Seconds(2)}},
          finished,
          std::nullopt},
      Row{"slow but under two seconds to gain",
          {{3, 200 << 10, MiB / 5, Seconds(2)}},
          finished,
          std::nullopt},
      Row{"held too briefly to judge",
          {{3, 3 * MiB, MiB / 20, Seconds(0.5)}},
          finished,
          std::nullopt},
      Row{"no piece finished yet", {{3, 3 * MiB, MiB / 10, Seconds(5)}}, {}, std::nullopt},
      Row{"the longest to go of two",
          {{2, 2 * MiB, MiB / 5, Seconds(2)}, {6, 3 * MiB, MiB / 5, Seconds(2)}},
          finished,
          6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(lagging_piece(row.open, row.finished), row.lagging);
  }
}

class DownloadLaggingPiece : public testing::DownloadTest {};

// Two connections deliver one piece in turns: each writes only what lies
// past the piece's position, nothing past its end, and every byte once.
TEST_F(DownloadLaggingPiece, TwoConnectionsWriteEachByteOfAPieceOnce) {
  const std::string body = testing::body_of(kSize, 31);
  auto file = DownloadFile::create_truncated(destination());
  ASSERT_TRUE(file) << file.message();
  ASSERT_TRUE(file->reset_to_zeros(kSize));
  PieceBoard board(kSize, {});
  ASSERT_EQ(board.take(), 0u);
  const Piece piece = board.piece(0);
  ASSERT_EQ(piece.last, MiB - 1);

  struct Step {
    const char* name;
    std::uint64_t offset;  // from the piece's start
    std::uint64_t length;
    std::uint64_t written;
    std::uint64_t position;  // the piece's, after the step
  };
  const std::array steps{
      Step{"first connection", 0, 100, 100, 100},
      Step{"second connection starts at the position", 100, 200, 200, 300},
      Step{"first connection behind it", 100, 100, 0, 300},
      Step{"first connection overtakes", 200, 200, 100, 400},
      Step{"second connection past the end", 300, MiB, MiB - 400, MiB},
      Step{"first connection after the end", 400, 100, 0, MiB},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const std::string_view chunk(body.data() + piece.first + step.offset,
                                 std::min<std::uint64_t>(step.length, kSize - step.offset));
    const auto written = board.deliver(0, piece.first + step.offset, chunk, *file);
    ASSERT_TRUE(written) << written.message();
    EXPECT_EQ(*written, step.written);
    EXPECT_EQ(board.position(0), piece.first + step.position);
  }
  EXPECT_TRUE(board.is_complete(0));
  ASSERT_TRUE(file->close());
  const std::string on_disk = testing::read_file(destination());
  EXPECT_EQ(on_disk.substr(0, MiB), body.substr(0, MiB));
  EXPECT_EQ(on_disk.substr(MiB), std::string(kSize - MiB, '\0'));  // the next piece untouched
}

// One piece served at 100 KB/s, the rest at full speed: once the other tasks
// are idle its rest comes on a second connection, long before the slow one
// would have brought it (about 10 s), and the counted bytes are the file's.
TEST_F(DownloadLaggingPiece, ASlowPieceIsFetchedAgainWhenTheOthersAreDone) {
  DownloadServer server(testing::body_of(kSize, 32));
  server.set_script([](const ServedRequest& request) {
    return request.first == L ? Reply::paced_at(100'000) : Reply{};
  });
  testing::ProgressLog progress;
  const auto started = std::chrono::steady_clock::now();
  const testing::Fetched result =
      testing::fetch(id_, server.url(), destination(), kSize, progress.sink());
  const Seconds took = std::chrono::steady_clock::now() - started;
  ASSERT_TRUE(result) << result.message();
  EXPECT_EQ(testing::read_file(destination()), server.body());
  EXPECT_LT(took.count(), 5.0);

  std::vector<std::uint64_t> second_piece_starts;
  for (const ServedRequest& request : server.ranged_requests()) {
    if (request.first && *request.first >= L && *request.first < 2 * L) {
      second_piece_starts.push_back(*request.first);
    }
  }
  ASSERT_EQ(second_piece_starts.size(), 2u);
  EXPECT_GT(second_piece_starts[1], L);  // the rest only, from where the slow one stood
  EXPECT_EQ(testing::count_containing(testing::games_log_messages(),
                                      "download: " + id_ + " segment 1 lags; fetching bytes "),
            1u);
  std::lock_guard lock(progress.mutex);
  ASSERT_FALSE(progress.entries.empty());
  EXPECT_EQ(progress.entries.back().progress.received, kSize);  // each byte counted once
}

}  // namespace
}  // namespace zl::install
