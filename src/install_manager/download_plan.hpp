#pragma once
// The segment plan of a download: which byte ranges are still to fetch, from
// the file's size and the positions a resume file recorded, and how they are
// cut into the pieces the segment tasks take in order. Pure.

#include <cstdint>
#include <vector>

namespace zl::install {

// A size of this many bytes or more is downloaded in segments.
inline constexpr std::uint64_t kSegmentThreshold = 4'194'304;
inline constexpr std::uint64_t kSegmentCount = 8;

// Segment length L: the size divided by 8, rounded up.
std::uint64_t segment_length(std::uint64_t size);

// Number of segments of that length needed to cover the size (8 from the
// threshold up; 0 for an empty file).
std::uint64_t segment_count(std::uint64_t size);

// One segment that still has bytes to fetch: offsets first..last, inclusive.
struct SegmentRange {
  std::uint64_t index = 0;
  std::uint64_t first = 0;
  std::uint64_t last = 0;
  bool operator==(const SegmentRange&) const = default;
};

// The segments still to fetch, in index order. done[i] is the recorded
// absolute position of segment i (missing entries count as 0); an entry
// inside its segment resumes there, an entry beyond its segment's end
// restarts the segment, and a segment whose entry equals its end is complete
// and gets no range.
std::vector<SegmentRange> plan_segments(std::uint64_t size, const std::vector<std::uint64_t>& done);

// Bytes already on disk by the same reading of done: the sum over the
// segments of (resume position - segment start).
std::uint64_t bytes_already_present(std::uint64_t size, const std::vector<std::uint64_t>& done);

// The longest piece: long enough that a new request per piece costs little,
// short enough that the file is written nearly in order.
inline constexpr std::uint64_t kPieceLength = 4 << 20;

// The length the pieces of a download of `size` bytes are cut to: at most
// one segment, so a small download has one piece per segment.
std::uint64_t piece_length(std::uint64_t size);

// One piece of a segment's range still to fetch: offsets first..last,
// inclusive, inside segment `segment`.
struct Piece {
  std::uint64_t segment = 0;
  std::uint64_t first = 0;
  std::uint64_t last = 0;
  bool operator==(const Piece&) const = default;
};

// The ranges of plan_segments cut into pieces of piece_length(size) bytes
// (each range's last piece holds what is left), in file order.
std::vector<Piece> plan_pieces(std::uint64_t size, const std::vector<std::uint64_t>& done);

}  // namespace zl::install
