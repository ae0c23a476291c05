/*
 * Hands a download's pieces to concurrent tasks, writes the bytes they receive and reports how far
 * the file is filled. A task cycles through take, deliver and finished; with nothing left to take
 * it tries take_lagging, and sits in wait_for_change while may_lag holds. mutex_ guards the
 * handing out, the cursors and the holdings, while a piece's write lock guards its deliveries, so
 * a disk write does not hold up take. The atomic positions join the two sides: deliver moves them
 * without mutex_.
 */
#include "install_manager/download_pieces.hpp"

#include <algorithm>

#include "platform/clock.hpp"

namespace zl::install {

// The class declares pieces_ before positions_, holdings_ and write_locks_, which take their sizes
// from it, so that order must stay.
PieceBoard::PieceBoard(std::uint64_t size, const std::vector<std::uint64_t>& done)
    : size_(size),
      recorded_(done),
      pieces_(plan_pieces(size, done)),
      positions_(pieces_.size()),
      segments_(static_cast<std::size_t>(segment_count(size))),
      holdings_(pieces_.size()),
      write_locks_(std::make_unique<std::mutex[]>(pieces_.size())) {
  // Gives segment_positions exactly one entry per segment: missing ones count as 0, surplus ones
  // are dropped.
  recorded_.resize(segments_.size(), 0);
  for (std::size_t index = 0; index < pieces_.size(); ++index) {
    positions_[index].store(pieces_[index].first, std::memory_order_relaxed);
  }
  // Pieces come in file order, so each segment's pieces are one run.
  std::size_t next = 0;
  for (std::size_t segment = 0; segment < segments_.size(); ++segment) {
    segments_[segment].begin = next;
    segments_[segment].first_open = next;
    while (next < pieces_.size() && pieces_[next].segment == segment) ++next;
    segments_[segment].end = next;
  }
}

std::optional<std::size_t> PieceBoard::take() {
  std::lock_guard lock(mutex_);
  if (!handing_out_) return std::nullopt;
  std::size_t index = 0;
  if (!released_.empty()) {
    index = *released_.begin();
    released_.erase(released_.begin());
  } else {
    while (never_taken_ < pieces_.size() && complete(never_taken_)) ++never_taken_;
    if (never_taken_ == pieces_.size()) return std::nullopt;
    index = never_taken_++;
  }
  segments_[static_cast<std::size_t>(pieces_[index].segment)].taken = true;
  Holding& holding = holdings_[index];
  // A piece taken again after a release keeps its first time and start, so finished measures its
  // whole fetch.
  if (holding.taken_at == Clock::time_point{}) {
    holding.taken_at = platform::clock().now();
    holding.taken_from = position(index);
  }
  return index;
}

std::optional<std::size_t> PieceBoard::take_lagging() {
  std::lock_guard lock(mutex_);
  if (!handing_out_ || !released_.empty()) return std::nullopt;
  const Clock::time_point now = platform::clock().now();
  std::vector<OpenPiece> open;
  for (std::size_t index = first_open_; index < never_taken_; ++index) {
    const Holding& holding = holdings_[index];
    if (holding.second || complete(index)) continue;
    // Read once, so that bytes left and bytes fetched agree while deliver moves on: with last 999,
    // taken from 0 and now at 400, they are 600 and 400.
    const std::uint64_t at = position(index);
    open.push_back(
        {index, pieces_[index].last + 1 - at, at - holding.taken_from, now - holding.taken_at});
  }
  const std::optional<std::size_t> lagging = lagging_piece(open, finished_pieces_);
  // Marked under the same lock as the choice, so two idle tasks cannot get the same piece.
  if (lagging) holdings_[*lagging].second = true;
  return lagging;
}

bool PieceBoard::may_lag() {
  std::lock_guard lock(mutex_);
  if (!handing_out_) return false;
  for (std::size_t index = first_open_; index < never_taken_; ++index) {
    if (!holdings_[index].second && !complete(index)) return true;
  }
  return false;
}

void PieceBoard::finished(std::size_t index) {
  {
    std::lock_guard lock(mutex_);
    Holding& holding = holdings_[index];
    // Both connections may report the same piece; a second report would count its bytes twice.
    if (holding.finished || holding.taken_at == Clock::time_point{}) return;
    holding.finished = true;
    finished_pieces_.bytes += pieces_[index].last + 1 - holding.taken_from;
    finished_pieces_.time += platform::clock().now() - holding.taken_at;
    ++changes_;
  }
  changed_.notify_all();
}

// Cuts the chunk to the part still wanted: with position 1500 and last 1999, 1200 bytes from
// offset 1000 give end 2000, so 500 bytes are written from 1500 on.
Result<std::uint64_t> PieceBoard::deliver(std::size_t index, std::uint64_t offset,
                                          std::string_view chunk, const DownloadFile& file) {
  std::lock_guard lock(write_locks_[index]);
  const std::uint64_t at = position(index);
  const std::uint64_t end = std::min<std::uint64_t>(offset + chunk.size(), pieces_[index].last + 1);
  // A chunk starting past the position would leave a gap; one ending at or before it brings
  // nothing new.
  if (offset > at || end <= at) return std::uint64_t{0};
  const std::string_view bytes =
      chunk.substr(static_cast<std::size_t>(at - offset), static_cast<std::size_t>(end - at));
  if (Status written = file.write_at(at, bytes); !written) return written.error();
  // Moved only after the write succeeded, so a failed write leaves the position where it was.
  advance(index, end);
  return std::uint64_t{bytes.size()};
}

void PieceBoard::release(std::size_t index) {
  std::lock_guard lock(mutex_);
  if (index < pieces_.size() && !complete(index)) released_.insert(index);
}

void PieceBoard::stop_handing_out() {
  {
    std::lock_guard lock(mutex_);
    handing_out_ = false;
    ++changes_;
  }
  changed_.notify_all();
}

void PieceBoard::wait_for_change(std::chrono::milliseconds most) {
  std::unique_lock lock(mutex_);
  const std::uint64_t seen = changes_;
  // The counter tells a real change from a spurious wake-up.
  changed_.wait_for(lock, most, [&] { return changes_ != seen; });
}

std::uint64_t PieceBoard::position(std::size_t index) const {
  return positions_[index].load(std::memory_order_acquire);
}

void PieceBoard::advance(std::size_t index, std::uint64_t position) {
  positions_[index].store(position, std::memory_order_release);
}

bool PieceBoard::complete(std::size_t index) const { return position(index) > pieces_[index].last; }

// Everything outside the pieces was written before; inside them, each piece
// is written from its start, so the first gap is the lowest open piece's
// position.
std::uint64_t PieceBoard::written_prefix() {
  std::lock_guard lock(mutex_);
  while (first_open_ < pieces_.size() && complete(first_open_)) ++first_open_;
  return first_open_ < pieces_.size() ? position(first_open_) : size_;
}

std::vector<std::uint64_t> PieceBoard::segment_positions() {
  std::lock_guard lock(mutex_);
  const std::uint64_t length = segment_length(size_);
  std::vector<std::uint64_t> entries(recorded_);
  for (std::size_t segment = 0; segment < segments_.size(); ++segment) {
    SegmentPieces& pieces = segments_[segment];
    while (pieces.first_open < pieces.end && complete(pieces.first_open)) ++pieces.first_open;
    if (pieces.first_open == pieces.end) {
      // Every piece complete; a segment without pieces keeps its entry.
      if (pieces.begin < pieces.end) {
        entries[segment] = std::min<std::uint64_t>((segment + 1) * length, size_);
      }
      continue;
    }
    // The segment's lowest open piece ends its gap-free run.
    const std::uint64_t run_end = position(pieces.first_open);
    // An untaken segment with nothing written keeps its recorded entry; once taken it reports its
    // run end even before the first byte. With length 100, segment 3 then goes from 0 to 300.
    if (run_end > segment * length || pieces.taken) entries[segment] = run_end;
  }
  return entries;
}

}  // namespace zl::install
