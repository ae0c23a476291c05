#pragma once
// The pieces of one segmented download (plan_pieces) and how far each is
// written. The segment tasks take the lowest piece nobody holds, so the file
// fills nearly in order and its gap-free prefix grows behind the slowest
// task; the hasher follows that prefix, and the resume file records each
// segment's gap-free run from its start, in the resume file's own terms.
// A task with nothing left to take may fetch the rest of a piece that lags
// far behind (download_lag.hpp) on a second connection: both connections
// then deliver through the board, which writes each byte once, from
// whichever brings it first, and the piece is complete when either has
// brought its end. Safe from any thread.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "install_manager/download_file.hpp"
#include "install_manager/download_lag.hpp"
#include "install_manager/download_plan.hpp"
#include "model/result.hpp"

namespace zl::install {

class PieceBoard {
 public:
  // size: the file's length; done: the resume file's entries the pieces
  // were planned from (plan_pieces).
  PieceBoard(std::uint64_t size, const std::vector<std::uint64_t>& done);
  PieceBoard(const PieceBoard&) = delete;
  PieceBoard& operator=(const PieceBoard&) = delete;

  std::size_t piece_count() const { return pieces_.size(); }
  const Piece& piece(std::size_t index) const { return pieces_[index]; }

  // The lowest piece that nobody holds and that is not complete; it is the
  // caller's until it completes or is released. nullopt when none is left or
  // handing out has stopped.
  std::optional<std::size_t> take();
  // The holder stops before the piece is complete; another may take it.
  void release(std::size_t index);
  // No piece is handed out any more (a task failed or stopped).
  void stop_handing_out();

  // When nothing is left to take: the open piece that lags furthest behind
  // and has no second connection yet; from now on it has one, the caller's.
  // nullopt when none lags now or handing out has stopped.
  std::optional<std::size_t> take_lagging();
  // True while an open piece has no second connection, so one may still
  // come to lag.
  bool may_lag();
  // Waits at most `most`, less when a piece is finished or handing out stops
  // meanwhile, so an idle task ends with the last piece.
  void wait_for_change(std::chrono::milliseconds most);
  // The holder (first or second) has fetched the piece to its end; the
  // first to say so lends the finished pieces' rate its bytes and time.
  void finished(std::size_t index);

  // Writes the bytes of `chunk`, which a connection received for offsets
  // from `offset` on, that lie at or after the piece's position and not past
  // its last byte, and advances the position past them. Answers the bytes
  // written (0 for those another connection brought first).
  Result<std::uint64_t> deliver(std::size_t index, std::uint64_t offset, std::string_view chunk,
                                const DownloadFile& file);
  bool is_complete(std::size_t index) const { return complete(index); }

  // The next offset piece `index` still has to fetch (last + 1 once complete).
  std::uint64_t position(std::size_t index) const;
  // Every byte of the piece before `position` is written. Called by its holder.
  void advance(std::size_t index, std::uint64_t position);

  // The end of the bytes written without a gap from offset 0.
  std::uint64_t written_prefix();
  // The resume file's entries: for each segment the end of its gap-free run
  // from its start; 0 for a segment that holds no byte and was never taken.
  std::vector<std::uint64_t> segment_positions();

 private:
  bool complete(std::size_t index) const;

  using Clock = std::chrono::steady_clock;

  std::uint64_t size_;
  std::vector<std::uint64_t> recorded_;  // the entries the pieces were planned from
  std::vector<Piece> pieces_;
  std::vector<std::atomic<std::uint64_t>> positions_;
  std::mutex mutex_;
  std::size_t never_taken_ = 0;  // pieces before this index were handed out
  std::set<std::size_t> released_;
  bool handing_out_ = true;
  // Per segment: its pieces' index range and the first of them still open
  // (the ones before it are complete), and whether any was taken.
  struct SegmentPieces {
    std::size_t begin = 0;
    std::size_t first_open = 0;
    std::size_t end = 0;
    bool taken = false;
  };
  std::vector<SegmentPieces> segments_;
  std::size_t first_open_ = 0;  // pieces before this index are complete

  // Per piece: when it was first taken and from where, whether it has a
  // second connection, whether its end was reported; one writer at a time.
  struct Holding {
    Clock::time_point taken_at{};
    std::uint64_t taken_from = 0;
    bool second = false;
    bool finished = false;
  };
  std::vector<Holding> holdings_;
  std::unique_ptr<std::mutex[]> write_locks_;
  FinishedPieces finished_pieces_;
  std::condition_variable changed_;
  std::uint64_t changes_ = 0;  // finished pieces and stops so far
};

}  // namespace zl::install
