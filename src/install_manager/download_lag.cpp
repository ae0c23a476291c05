#include "install_manager/download_lag.hpp"

namespace zl::install {
namespace {

// Strict enough that a connection slowed for a while by a busy machine or
// network is left alone: a second connection costs the bytes it repeats.
constexpr std::chrono::duration<double> kLeastHeld{1.0};
constexpr std::chrono::duration<double> kLeastGain{2.0};
constexpr double kSlowerBy = 8.0;

}  // namespace

std::optional<std::size_t> lagging_piece(const std::vector<OpenPiece>& open,
                                         const FinishedPieces& finished) {
  if (finished.bytes == 0 || finished.time.count() <= 0) return std::nullopt;
  const double fresh_rate = static_cast<double>(finished.bytes) / finished.time.count();
  std::optional<std::size_t> found;
  double longest = 0;
  for (const OpenPiece& piece : open) {
    if (piece.rest == 0 || piece.fetched == 0 || piece.held < kLeastHeld) continue;
    const double rest = static_cast<double>(piece.rest);
    const double fresh = rest / fresh_rate;
    const double to_go = rest / (static_cast<double>(piece.fetched) / piece.held.count());
    if (to_go < fresh * kSlowerBy || to_go - fresh < kLeastGain.count()) continue;
    if (!found || to_go > longest) {
      found = piece.index;
      longest = to_go;
    }
  }
  return found;
}

}  // namespace zl::install
