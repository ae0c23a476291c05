#pragma once
// Start-up repair of a move across file systems that a kill interrupted
// (see move_installed_game.hpp). For each note ".{name}.move" in a known
// library folder:
// - when the target it names holds the game (the copy was renamed into
//   place), the move is finished: the target's record is rewritten, the
//   destination remembered, the source removed;
// - else it is rolled back: the unfinished copy ".{name}.moving" beside the
//   target is removed, and the source stays as it is;
// then the note goes. Each action writes one games.log line.

namespace zl::install {

void repair_interrupted_moves();

}  // namespace zl::install
