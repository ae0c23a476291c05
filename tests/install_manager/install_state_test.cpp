// The install module's state: the control lists and the running games, each
// created once on first use, empty at first, behind a lock whose breaking
// ends the process.
#include "install_manager/install_state.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string_view>

#include "install_manager/install_controls.hpp"
#include "install_manager/running_games.hpp"
#include "platform/process.hpp"
#include "support/first_use.hpp"

namespace zl::install {
namespace {

using IdList = core::BreakableLock<std::vector<std::string>>;

struct ListRow {
  std::string_view name;
  // A pointer to the accessor and not the list itself, so that filling the table creates no list
  // and the first use is left to the test.
  IdList& (*list)();
  std::function<void()> use;  // one call of the controls API on that list
};

// The uses differ on purpose: adding a mark, only reading, and claiming an install each have to
// take the lock.
const std::array<ListRow, 3> kLists{{
    {"PAUSED_INSTALLS", PAUSED_INSTALLS, [] { mark_paused("g"); }},
    {"CANCELLED_INSTALLS", CANCELLED_INSTALLS, [] { (void)is_cancelled("g"); }},
    {"ACTIVE_INSTALLS", ACTIVE_INSTALLS, [] { (void)try_mark_installing("g"); }},
}};

TEST(install_state, each_list_is_one_object_made_on_first_use_and_starts_empty) {
  std::set<const void*> distinct;
  for (const auto& row : kLists) {
    SCOPED_TRACE(row.name);
    // Runs before the list is locked below, so that simultaneous callers are the ones that make
    // the first use.
    EXPECT_TRUE(test::one_object_for_concurrent_first_callers(row.list));
    EXPECT_TRUE(row.list().lock()->empty());
    // Addresses are collected in a set; two accessors that returned the same list would leave
    // fewer than three.
    distinct.insert(&row.list());
  }
  EXPECT_EQ(distinct.size(), kLists.size());
}

TEST(install_state, controls_write_to_their_own_list) {
  mark_paused("g");
  mark_cancelled("h");
  // Answers true because "i" is not yet in the active list; a second claim on a listed id would be
  // refused.
  ASSERT_TRUE(try_mark_installing("i"));
  EXPECT_EQ(*PAUSED_INSTALLS().lock(), std::vector<std::string>{"g"});
  EXPECT_EQ(*CANCELLED_INSTALLS().lock(), std::vector<std::string>{"h"});
  EXPECT_EQ(*ACTIVE_INSTALLS().lock(), std::vector<std::string>{"i"});
  // Later cases in the same process start from empty lists.
  unmark_paused("g");
  unmark_cancelled("h");
  unmark_installing("i");
}

TEST(install_state_death, a_broken_list_ends_the_process_at_its_next_use) {
  for (const auto& row : kLists) {
    SCOPED_TRACE(row.name);
    // The statement runs in a child process, so the broken lock and the exit do not touch the
    // lists of the test process.
    EXPECT_DEATH(
        {
          row.list().mark_broken();
          row.use();
        },
        "lock was broken");
  }
}

// Lives for 30 seconds unless killed, long enough to be seen running and short enough to end by
// itself.
platform::SpawnOptions sleeper() {
  platform::SpawnOptions options;
  options.program = "/bin/sh";
  options.args = {"-c", "sleep 30"};
  return options;
}

TEST(running_games, keeps_replaces_and_hands_back_each_game) {
  EXPECT_TRUE(running_game_ids().empty());
  EXPECT_EQ(take_running_game("g1"), nullptr);

  auto first = std::make_shared<platform::ChildProcess>();
  auto second = std::make_shared<platform::ChildProcess>();
  keep_running_game("g1", first);
  // A null process is a valid entry and is listed like any other.
  keep_running_game("g2", nullptr);
  keep_running_game("g1", second);  // a second launch replaces the record
  EXPECT_TRUE(is_game_running("g1"));
  EXPECT_FALSE(is_game_running("G1"));  // ids are compared byte for byte
  auto ids = running_game_ids();
  // Sorted first because the test relies on no particular order of the ids.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::string>{"g1", "g2"}));

  // Compares pointers, so it must be the second object itself that comes back.
  EXPECT_EQ(take_running_game("g1"), second);
  EXPECT_FALSE(is_game_running("g1"));
  EXPECT_EQ(take_running_game("g1"), nullptr);
  EXPECT_EQ(running_game_ids(), std::vector<std::string>{"g2"});
}

TEST(running_games, a_check_forgets_a_game_once_its_process_ended) {
  EXPECT_EQ(check_running_game("g"), GameRun::not_tracked);

  auto child = platform::spawn_process(sleeper());
  ASSERT_TRUE(child.ok()) << child.message();
  auto process = std::make_shared<platform::ChildProcess>(std::move(*child));
  // The process is shared with the registry, so the test can still kill it through its own
  // pointer.
  keep_running_game("g", process);
  EXPECT_EQ(check_running_game("g"), GameRun::running);
  EXPECT_TRUE(is_game_running("g"));

  // Killing alone is not enough; the wait that follows makes sure that the process has ended
  // before the next check.
  ASSERT_TRUE(process->kill().ok());
  (void)process->wait();
  // The end is answered once: this check also drops the entry, so the one after it finds nothing
  // tracked.
  EXPECT_EQ(check_running_game("g"), GameRun::ended);
  EXPECT_FALSE(is_game_running("g"));
  EXPECT_EQ(check_running_game("g"), GameRun::not_tracked);
}

}  // namespace
}  // namespace zl::install
