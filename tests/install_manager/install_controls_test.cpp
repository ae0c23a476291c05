/*
 * Checks the marks that steer an install by game id (paused, cancelled, installing) and the errors
 * that report a stop. The marks outlive the call that sets them and are shared by the whole
 * process, so each test here removes what it set. The last two tests cover what an install reports
 * outward: progress events recorded in the order they were sent, and log entries that share a file
 * with the shell's.
 */
#include "install_manager/install_controls.hpp"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string_view>
#include <vector>

#include "core/events.hpp"
#include "core/log_writer.hpp"
#include "install_manager/install_log.hpp"
#include "install_manager/install_progress.hpp"
#include "support/event_recorder.hpp"
#include "support/temp_home.hpp"

namespace zl::install {
namespace {

TEST(install_controls, pause_mark_is_kept_once) {
  mark_paused("twice");
  mark_paused("twice");
  EXPECT_TRUE(is_paused("twice"));
  // One unmark is enough after two marks: the mark is either there or not, and repeated pauses are
  // not counted.
  unmark_paused("twice");
  EXPECT_FALSE(is_paused("twice"));
  unmark_paused("never-marked");  // no effect, no report
  EXPECT_FALSE(is_paused("never-marked"));
}

TEST(install_controls, ids_are_compared_byte_for_byte) {
  mark_cancelled("Game-A");
  struct Row {
    std::string_view id;
    bool cancelled;
  };
  // The rows differ from the marked id in case, in a space at either end or in length. The last
  // one is built with length 7 to keep its NUL; a comparison that stopped at the NUL would take it
  // for "Game-A".
  constexpr std::array rows{
      Row{"Game-A", true},
      Row{"game-a", false},
      Row{"GAME-A", false},
      Row{"Game-A ", false},
      Row{" Game-A", false},
      Row{"Game-", false},
      Row{std::string_view("Game-A\0", 7), false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.id);
    EXPECT_EQ(is_cancelled(row.id), row.cancelled);
    EXPECT_FALSE(is_paused(row.id));  // the lists are separate
  }
  unmark_cancelled("Game-A");
  EXPECT_FALSE(is_cancelled("Game-A"));
}

TEST(install_controls, installing_refuses_a_second_equal_id) {
  EXPECT_TRUE(try_mark_installing("busy"));
  EXPECT_FALSE(try_mark_installing("busy"));
  // Case counts here too, so "Busy" is a different install and needs its own unmark.
  EXPECT_TRUE(try_mark_installing("Busy"));
  EXPECT_TRUE(is_installing("busy"));
  unmark_installing("busy");
  unmark_installing("Busy");
  EXPECT_FALSE(is_installing("busy"));
  // Once released, the id can be taken again, as a retry after an ended install needs.
  EXPECT_TRUE(try_mark_installing("busy"));
  unmark_installing("busy");
}

TEST(install_controls, ids_of_one_game_folder_count_as_one_install) {
  struct Row {
    std::string_view first;
    std::string_view second;
    bool second_passes;
  };
  const std::array rows{
      Row{"racer.2", "racer2", false},  // both install into "racer2"
      Row{"racer2", "ra-cer2", true},   // "-" is kept: another folder
      Row{"!!!", "???", true},          // no folder name: only equal ids clash
      Row{"!!!", "!!!", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.first) + " / " + std::string(row.second));
    ASSERT_TRUE(try_mark_installing(row.first));
    EXPECT_EQ(try_mark_installing(row.second), row.second_passes);
    unmark_installing(row.first);
    // A refused call leaves no mark of its own, so the second id is released only where it was
    // accepted.
    if (row.second_passes) unmark_installing(row.second);
  }
}

TEST(install_controls, a_stop_is_told_by_its_halt_never_by_its_text) {
  // The page still reads the texts; the core reads only the halt.
  EXPECT_EQ(paused_error().message, "__zolvex_paused__");
  EXPECT_EQ(cancelled_error().message, "Cancelled.");
  struct Row {
    Error error;
    bool paused;
    bool cancelled;
  };
  // The third and fourth rows carry exactly the texts of the two stops but come from fail(), so
  // they have no halt. A failure that happens to read "Cancelled." must still count as a failure.
  const std::array rows{
      Row{paused_error(), true, false},
      Row{cancelled_error(), false, true},
      Row{fail("__zolvex_paused__"), false, false},
      Row{fail("Cancelled."), false, false},
      Row{fail("download failed: HTTP 404 Not Found"), false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.error.message);
    EXPECT_EQ(is_paused_stop(row.error), row.paused);
    EXPECT_EQ(is_cancelled_stop(row.error), row.cancelled);
  }
}

}  // namespace
}  // namespace zl::install

namespace zl::install {
namespace {

TEST(install_progress, reaches_the_page_in_emission_order) {
  // The recorder has to exist before the first emit so that it captures both events.
  test::EventRecorder events;
  emit_install_progress({"g1", InstallProgress::Verifying{}});
  emit_install_progress({"g1", InstallProgress::Failed{"Cancelled."}});
  const auto recorded = events.events();
  ASSERT_EQ(recorded.size(), 2u);
  EXPECT_EQ(recorded[0],
            (test::RecordedEvent{"zolvex://install-progress",
                                 install_progress_payload({"g1", InstallProgress::Verifying{}})}));
  // This payload is spelled out in full, which pins the key names and their order; the first event
  // is compared only with what install_progress_payload builds.
  EXPECT_EQ(recorded[1].payload_json, R"({"phase":"failed","gameId":"g1","message":"Cancelled."})");
}

TEST(install_log, writes_one_line_to_the_shells_games_log) {
  test::TempHome home;
  // The shell's writer goes first, so finding exactly two lines shows that both write to the same
  // file and that the second call appends.
  core::append_log("games.log", "from the shell");
  append_games_log("say \"hi\"\nbye");
  std::ifstream in(core::logs_dir() / "games.log", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 2u);
  // The message held a real line break; in the file it must appear as a backslash and an "n", with
  // the quotes escaped as well, or the entry would spread over two lines.
  EXPECT_NE(lines[1].find(R"(say \"hi\"\nbye)"), std::string::npos);
}

}  // namespace
}  // namespace zl::install
