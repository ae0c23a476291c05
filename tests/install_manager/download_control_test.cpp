// The download's control token: its own pause and cancel, the install marks
// it follows, and cancel winning over pause.
#include "install_manager/download_control.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "install_manager/install_controls.hpp"

namespace zl::install {
namespace {

// Each row builds a token, applies calls to the token or marks to this id, and compares the
// resulting state. Marks are set by id without touching the token, so token and marks must use the
// same id to meet.
constexpr std::string_view id = "control-test";

TEST(DownloadControl, StateFromItsOwnCallsAndTheMarksItFollows) {
  struct Row {
    const char* name;
    bool follows_marks;
    std::function<void(DownloadControl&)> act;
    DownloadState expected;
  };
  const std::array rows{
      Row{"untouched", true, [](DownloadControl&) {}, DownloadState::running},
      Row{"paused", false, [](DownloadControl& c) { c.pause(); }, DownloadState::paused},
      Row{"cancelled", false, [](DownloadControl& c) { c.cancel(); }, DownloadState::cancelled},
      Row{"cancel after pause", false,
          [](DownloadControl& c) {
            c.pause();
            c.cancel();
          },
          DownloadState::cancelled},
      Row{"pause after cancel", false,
          [](DownloadControl& c) {
            // The reverse order of the row above: a later pause does not downgrade a cancel.
            c.cancel();
            c.pause();
          },
          DownloadState::cancelled},
      Row{"the id marked paused", true, [](DownloadControl&) { mark_paused(id); },
          DownloadState::paused},
      Row{"the id marked paused and cancelled", true,
          [](DownloadControl&) {
            mark_paused(id);
            mark_cancelled(id);
          },
          DownloadState::cancelled},
      Row{"own pause, the id marked cancelled", true,
          [](DownloadControl& c) {
            // Pause comes from the token and cancel from the mark, so cancel has to win across the
            // two sources, not just within one.
            c.pause();
            mark_cancelled(id);
          },
          DownloadState::cancelled},
      Row{"a token of its own ignores the id's marks", false,
          [](DownloadControl&) {
            mark_paused(id);
            mark_cancelled(id);
          },
          DownloadState::running},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The token exists before the row sets its marks, so a following token has to notice marks
    // made after its creation.
    DownloadControl control =
        row.follows_marks ? DownloadControl::following_marks(id) : DownloadControl();
    row.act(control);
    EXPECT_EQ(control.state(), row.expected);
    // Marks outlive the token, so both are cleared after every row. A cancel mark left by one row
    // could by itself give the next its expected cancelled state.
    unmark_paused(id);
    unmark_cancelled(id);
  }
}

}  // namespace
}  // namespace zl::install
