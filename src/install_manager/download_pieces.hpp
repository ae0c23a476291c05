#pragma once
// The pieces of one segmented download (plan_pieces) and how far each is
// written. The segment tasks take the lowest piece nobody holds, so the file
// fills nearly in order and its gap-free prefix grows behind the slowest
// task; the hasher follows that prefix, and the resume file records each
// segment's gap-free run from its start, in the resume file's own terms.
// Safe from any thread.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "install_manager/download_plan.hpp"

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
};

}  // namespace zl::install
