#pragma once
// Repair of what an interrupted swap left behind. A swap moves the game
// folder G to ".{safe}.old", the unpacked ".{safe}.new" to G (the commit
// point) and the old folder through ".{safe}.trash" out of the way; a kill
// between these steps must lose neither the old install nor its record.
//
// For one game folder name in the library folder, in this order:
// - ".{safe}.trash" is removed;
// - when ".{safe}.old" exists: G holding a readable record of the same game
//   removes ".old"; no G restores ".old" (to the folder its record names when
//   that lies in a known library folder, else into the current library); a
//   G without a readable record while ".old" has one is never deleted: it
//   is moved aside to "{G} (moved aside)" (or "… 2)", the first free name)
//   and ".old" is restored; anything else is left as it is;
// - with `remove_unpacked`, ".{safe}.new" is removed.
// Each action writes one games.log line. The caller holds the install mark
// of the folder (no install of it may run meanwhile).

#include <filesystem>
#include <string_view>

namespace zl::install {

void repair_interrupted_swap(const std::filesystem::path& library, std::string_view folder_name,
                             bool remove_unpacked);

// Start-up: the repair above, with the unpacked folder removed, for every
// game folder name that has a ".old", ".new" or ".trash" folder in the
// current library and no install under way (each marked as installing
// while it is repaired). Runs on the calling thread (a runtime worker).
void repair_interrupted_swaps();

}  // namespace zl::install
