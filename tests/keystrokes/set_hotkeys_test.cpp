/*
 * Feeds lists of hotkey bindings to set_hotkeys over a fake desktop facility and checks the
 * outcomes, the log lines and the events that key presses then cause. Rig holds the facility and
 * the log across calls, so a second run shows how a new list replaces the one before. Event tests
 * press keys on the facility directly and read what the recorder collected.
 */
#include "keystrokes/set_hotkeys.hpp"

#include <gtest/gtest.h>

#include "core/events.hpp"
#include "platform/global_hotkeys.fake.hpp"
#include "support/event_recorder.hpp"

namespace zl::keys {
namespace {

using platform::kHotkeyAlt;
using platform::kHotkeyControl;

struct Rig {
  platform::FakeGlobalHotkeys facility;
  std::vector<std::string> log;
  // Appends to the same log on each call; a test that runs several lists finds all their lines in
  // it.
  std::vector<HotkeyOutcome> run(const std::vector<HotkeyRequest>& bindings) {
    return set_hotkeys(bindings, facility,
                       [this](std::string_view line) { log.emplace_back(line); });
  }
};

TEST(SetHotkeys, EmptyListClearsAndLogsTheSummary) {
  Rig rig;
  EXPECT_TRUE(rig.run({}).empty());
  EXPECT_EQ(rig.facility.clears(), 1);
  // The summary line is written even when there was nothing to register.
  EXPECT_EQ(rig.log, (std::vector<std::string>{"hotkeys: 0 registered, 0 refused"}));
}

TEST(SetHotkeys, EntriesFollowTheBindingsWithBlankOnesLeftOut) {
  Rig rig;
  rig.facility.refuse("F11", "another program already uses this key combination");
  const auto outcomes = rig.run({
      {"autoplay", "  Control+Alt+F9 \t"},
      {"neverLose", "   "},
      {"railUp", "alt+control+f9"},            // same combination, other spelling
      {"railDown", "Control+Alt+F11"},         // refused by the desktop
      {"likeGoalDown", "Control+Option+F11"},  // repeats the refused one
      {"likeGoalUp", "Control++F12"},          // does not parse
      {"extra", "Control+Alt+PageUp"},         // later bindings still register
  });
  // Six outcomes for seven bindings, because the blank one is dropped. Accepted text comes back
  // trimmed but in the spelling it was given. Railing likeGoalDown as a duplicate shows that a
  // combination counts as taken even if the desktop refused it, and that "Option" and "Alt" are
  // the same key.
  const std::vector<HotkeyOutcome> expected{
      {"autoplay", "Control+Alt+F9", std::nullopt},
      {"railUp", "alt+control+f9", std::string(kDuplicateHotkey)},
      {"railDown", "Control+Alt+F11", "another program already uses this key combination"},
      {"likeGoalDown", "Control+Option+F11", std::string(kDuplicateHotkey)},
      {"likeGoalUp", "Control++F12", "the hotkey \"Control++F12\" has an empty part"},
      {"extra", "Control+Alt+PageUp", std::nullopt},
  };
  EXPECT_EQ(outcomes, expected);
  // Duplicates and text that does not parse never reach the facility; the refused F11 does, once.
  EXPECT_EQ(rig.facility.attempts(), (std::vector<std::string>{"F9", "F11", "PageUp"}));
  // Refusals are logged in binding order and the summary comes last. Registered hotkeys get no
  // line of their own, and the blank binding is in neither count: 2 + 4 = 6 outcomes.
  EXPECT_EQ(rig.log,
            (std::vector<std::string>{
                "hotkey railUp (alt+control+f9) not registered: " + std::string(kDuplicateHotkey),
                "hotkey railDown (Control+Alt+F11) not registered: another program already "
                "uses this key combination",
                "hotkey likeGoalDown (Control+Option+F11) not registered: " +
                    std::string(kDuplicateHotkey),
                "hotkey likeGoalUp (Control++F12) not registered: the hotkey "
                "\"Control++F12\" has an empty part",
                "hotkeys: 2 registered, 4 refused",
            }));
}

TEST(SetHotkeys, FailedClearIsLoggedAndTheCallGoesOn) {
  Rig rig;
  rig.facility.fail_clear("the desktop refused to release a hotkey (X error 2)");
  const auto outcomes = rig.run({{"autoplay", "Control+Alt+F9"}});
  ASSERT_EQ(outcomes.size(), 1u);
  // The failed clear shows only in the log; the binding itself still registers without an error.
  EXPECT_EQ(outcomes[0].error, std::nullopt);
  EXPECT_EQ(rig.log.front(),
            "hotkeys: could not clear the old set: the desktop refused to release a hotkey (X "
            "error 2)");
  EXPECT_EQ(rig.log.back(), "hotkeys: 1 registered, 0 refused");
}

TEST(SetHotkeys, PressesEmitTheirOwnActionOnceAndOnlyForTheCurrentSet) {
  test::EventRecorder recorder;
  Rig rig;
  const std::vector<HotkeyRequest> bindings{{"autoplay", "Control+Alt+F9"},
                                            {"say \"hi\"", "Control+Alt+F10"}};
  // Duplicates are judged within one list, so the second run does not clash with the first. The
  // single event per press below shows that the first run's handlers are gone.
  EXPECT_EQ(rig.run(bindings), rig.run(bindings));  // the same list twice gives equal answers

  rig.facility.press(kHotkeyControl | kHotkeyAlt, "F9");
  rig.facility.press(kHotkeyControl | kHotkeyAlt, "F10");
  // The payload is the action as a JSON string, so the quotes inside the second action arrive
  // escaped.
  EXPECT_EQ(recorder.events(),
            (std::vector<test::RecordedEvent>{{"zolvex://hotkey", "\"autoplay\""},
                                              {"zolvex://hotkey", "\"say \\\"hi\\\"\""}}));

  rig.run({{"neverLose", "Control+Alt+F10"}});
  rig.facility.press(kHotkeyControl | kHotkeyAlt, "F9");   // no longer in the set
  rig.facility.press(kHotkeyControl | kHotkeyAlt, "F10");  // now bound to another action
  const auto events = recorder.events();
  // The recorder still holds the two earlier events; only the F10 press adds a third.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2], (test::RecordedEvent{"zolvex://hotkey", "\"neverLose\""}));
}

}  // namespace
}  // namespace zl::keys
