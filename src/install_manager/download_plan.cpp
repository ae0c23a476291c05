/*
 * Turns a file size and the recorded positions into the byte ranges still to fetch. bounds_of and
 * resume_position settle where each segment lies and resumes; plan_segments and
 * bytes_already_present both build on them, so the ranges and the byte count agree. Bounds have an
 * exclusive end, while the ranges and pieces handed out have an inclusive last.
 */
#include "install_manager/download_plan.hpp"

#include <algorithm>

namespace zl::install {
namespace {

struct SegmentBounds {
  std::uint64_t start = 0;
  std::uint64_t end = 0;  // exclusive
};

SegmentBounds bounds_of(std::uint64_t size, std::uint64_t index) {
  const std::uint64_t length = segment_length(size);
  const std::uint64_t start = index * length;
  return {start, std::min(start + length, size)};
}

// Where segment i resumes: its recorded position when that lies within the
// segment, else the segment's own start.
std::uint64_t resume_position(const SegmentBounds& bounds, std::uint64_t recorded) {
  // For bounds 300 to 400, a recorded 350 resumes at 350, 0 gives 300, 400 means complete and 401
  // restarts at 300.
  if (recorded <= bounds.end) return std::max(recorded, bounds.start);
  return bounds.start;
}

std::uint64_t recorded_at(const std::vector<std::uint64_t>& done, std::uint64_t index) {
  return index < done.size() ? done[index] : 0;
}

}  // namespace

std::uint64_t segment_length(std::uint64_t size) {
  // Rounds up by the remainder, because adding 7 before dividing could overflow for a huge size.
  return size / kSegmentCount + (size % kSegmentCount != 0 ? 1 : 0);
}

std::uint64_t segment_count(std::uint64_t size) {
  const std::uint64_t length = segment_length(size);
  // Only an empty file has length 0, which must not reach the division.
  if (length == 0) return 0;
  return size / length + (size % length != 0 ? 1 : 0);
}

std::vector<SegmentRange> plan_segments(std::uint64_t size,
                                        const std::vector<std::uint64_t>& done) {
  std::vector<SegmentRange> ranges;
  for (std::uint64_t i = 0; i < segment_count(size); ++i) {
    const SegmentBounds bounds = bounds_of(size, i);
    const std::uint64_t first = resume_position(bounds, recorded_at(done, i));
    if (first < bounds.end) ranges.push_back({i, first, bounds.end - 1});
  }
  return ranges;
}

std::uint64_t bytes_already_present(std::uint64_t size, const std::vector<std::uint64_t>& done) {
  std::uint64_t present = 0;
  for (std::uint64_t i = 0; i < segment_count(size); ++i) {
    const SegmentBounds bounds = bounds_of(size, i);
    present += resume_position(bounds, recorded_at(done, i)) - bounds.start;
  }
  return present;
}

std::uint64_t piece_length(std::uint64_t size) {
  return std::min(kPieceLength, segment_length(size));
}

std::vector<Piece> plan_pieces(std::uint64_t size, const std::vector<std::uint64_t>& done) {
  // The step is 0 only for an empty file, which has no ranges to loop over. A 40 MiB file has 5
  // MiB segments, each cut into pieces of 4 MiB and 1 MiB.
  const std::uint64_t length = piece_length(size);
  std::vector<Piece> pieces;
  for (const SegmentRange& range : plan_segments(size, done)) {
    for (std::uint64_t first = range.first; first <= range.last; first += length) {
      pieces.push_back({range.index, first, std::min(first + length - 1, range.last)});
    }
  }
  return pieces;
}

}  // namespace zl::install
