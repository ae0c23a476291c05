#pragma once
// Which open piece of a segmented download lags so far behind that a task
// with nothing left to take should fetch its rest on a second connection.
// A piece lags when its holder, at the rate it has had since it took the
// piece, needs at least eight times as long for the rest as a connection at
// the finished pieces' rate would, and at least two seconds more. A piece
// held for less than a second, or a download with no finished piece yet,
// has no rate to judge by. A holder that has written nothing is left to
// the stall guard and its retries. Pure.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zl::install {

struct OpenPiece {
  std::size_t index = 0;
  std::uint64_t rest = 0;     // bytes still to write
  std::uint64_t fetched = 0;  // bytes its holder wrote since it took it
  std::chrono::duration<double> held{0};
};

// The finished pieces, added up: their bytes and the time their holders
// took for them.
struct FinishedPieces {
  std::uint64_t bytes = 0;
  std::chrono::duration<double> time{0};
};

// The open piece that lags furthest behind (the longest time to go), or
// nothing when none lags.
std::optional<std::size_t> lagging_piece(const std::vector<OpenPiece>& open,
                                         const FinishedPieces& finished);

}  // namespace zl::install
