/*
 * Runs press_combo against a fake keyboard and checks which batches it sends, in what order, with
 * which pauses, and when it refuses to send anything. Each test builds a Rig, passes press_combo
 * the devices made from it, and then reads the timeline, the fake's batches or the number of
 * foreground queries. Batches and sleeps land in one list, so their order relative to each other
 * is checked too. The sleep device only notes the duration, so long holds cost no test time.
 */
#include "keystrokes/press_combo.hpp"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "platform/keyboard_input.fake.hpp"

namespace zl::keys {
namespace {

using platform::KeyInputRecord;

// Records batches and sleeps on one timeline: "D1D,2A" is a key-down batch,
// "U2A,1D" a key-up batch (scan codes in hex, "+" marks EXTENDEDKEY), "S50"
// a sleep of 50 ms.
struct Rig {
  platform::FakeKeyboardInput input;
  std::vector<std::string> timeline;
  std::optional<std::string> in_front = "game";
  bool own_in_front = false;
  int foreground_checks = 0;

  // The callbacks and the input pointer refer back to this Rig, so it has to outlive the devices
  // and stay at its address. The callbacks read the fields when they are called, not when this
  // method runs.
  PressDevices devices() {
    PressDevices d;
    d.input = &recording_;
    d.foreground = [this] {
      ++foreground_checks;
      return in_front;
    };
    d.own_window_in_front = [this] { return own_in_front; };
    d.sleep = [this](std::chrono::milliseconds ms) {
      timeline.push_back("S" + std::to_string(ms.count()));
    };
    return d;
  }

 private:
  struct Recording final : platform::KeyboardInput {
    explicit Recording(Rig& rig) : rig(rig) {}
    // Notes the batch before handing it to the fake, so a batch that the fake accepts only in part
    // still shows on the timeline.
    std::size_t send(std::span<const KeyInputRecord> records) override {
      std::ostringstream entry;
      // The first record alone decides between "D" and "U", so the batch must not be empty and is
      // expected not to mix presses with releases.
      entry << ((records.front().flags & platform::kKeyEventKeyUp) ? "U" : "D") << std::uppercase
            << std::hex;
      for (std::size_t i = 0; i < records.size(); ++i) {
        if (i) entry << ",";
        entry << records[i].scan
              << ((records[i].flags & platform::kKeyEventExtendedKey) ? "+" : "");
      }
      rig.timeline.push_back(entry.str());
      // The fake's count goes back to press_combo unchanged; this is how a limit set with
      // accept_only reaches the code under test.
      return rig.input.send(records);
    }
    Rig& rig;
  } recording_{*this};
};

TEST(PressCombo, PressesDownsHoldsReleasesInReverseAndGapsBetweenPresses) {
  Rig rig;
  ASSERT_TRUE(press_combo({"Ctrl", "Shift", "Z"}, 50, 2, 100, "", rig.devices()).ok());
  // Keys go down as 1D, 2A, 2C and come up as 2C, 2A, 1D. With two presses the 100 ms gap appears
  // once, between them, and not after the second.
  EXPECT_EQ(rig.timeline, (std::vector<std::string>{"D1D,2A,2C", "S50", "U2C,2A,1D", "S100",
                                                    "D1D,2A,2C", "S50", "U2C,2A,1D"}));
  EXPECT_EQ(rig.foreground_checks, 0);  // an empty target means any window
}

TEST(PressCombo, RecordsCarryScanCodeFlagsAndExtendedMark) {
  Rig rig;
  ASSERT_TRUE(press_combo({"up"}, 10, 1, 10, "", rig.devices()).ok());
  const auto batches = rig.input.batches();
  ASSERT_EQ(batches.size(), 2u);
  // The flags are plain numbers here, so a changed platform constant would fail the test. The
  // release record differs from the press record only by the 0x2 bit.
  EXPECT_EQ(batches[0], (std::vector<KeyInputRecord>{{0x48, 0x8 | 0x1}}));
  EXPECT_EQ(batches[1], (std::vector<KeyInputRecord>{{0x48, 0x8 | 0x1 | 0x2}}));
}

TEST(PressCombo, TimingIsClamped) {
  struct Row {
    std::uint64_t hold;
    std::uint32_t repeat;
    std::uint64_t gap;
    long long want_hold;
    std::uint32_t want_presses;
    long long want_gap;
  };
  // The first row lies at or below the lower limits (hold 10, one press, gap 10), the second above
  // the upper ones (5000, 20, 2000). The next two sit exactly on limits and the last lies inside,
  // so those three must come back unchanged.
  constexpr std::array<Row, 5> rows{{{0, 0, 1, 10, 1, 10},
                                     {9999, 25, 3000, 5000, 20, 2000},
                                     {10, 20, 10, 10, 20, 10},
                                     {5000, 1, 2000, 5000, 1, 2000},
                                     {123, 3, 456, 123, 3, 456}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.hold << "/" << row.repeat << "/" << row.gap);
    const auto timing = clamp_press_timing(row.hold, row.repeat, row.gap);
    EXPECT_EQ(timing.hold.count(), row.want_hold);
    EXPECT_EQ(timing.presses, row.want_presses);
    EXPECT_EQ(timing.gap.count(), row.want_gap);
  }
  Rig rig;
  ASSERT_TRUE(press_combo({"a"}, 0, 25, 1, "", rig.devices()).ok());
  // The 25 repeats are cut to 20, and each press is one key-down and one key-up batch: 20 * 2 =
  // 40.
  EXPECT_EQ(rig.input.batches().size(), 40u);  // 20 presses, no sleep after the last
  EXPECT_EQ(rig.timeline.back(), "U1E");
}

TEST(PressCombo, RepeatedKeyIsPressedTwice) {
  Rig rig;
  ASSERT_TRUE(press_combo({"A", "a"}, 10, 1, 10, "", rig.devices()).ok());
  // "A" and "a" give the same scan code 1E, and the duplicate is kept: the key appears twice in
  // the down batch and twice in the up batch.
  EXPECT_EQ(rig.timeline, (std::vector<std::string>{"D1E,1E", "S10", "U1E,1E"}));
}

TEST(PressCombo, RefusalsComeBeforeAnyInput) {
  struct Row {
    const char* label;
    std::vector<std::string> combo;
    std::string target;
    std::optional<std::string> in_front;
    std::string expected;
    // How often the foreground may be queried: 0 when the keys themselves are refused, otherwise
    // 1.
    int checks;
  };
  // The unknown key row also names a target that is not in front, yet the key error wins, so keys
  // are resolved before the window is looked at. A target "game.exe" is reduced to "game" and so
  // does not match a front name of "game.exe", while "Game.Exe" only becomes lower case and does.
  const std::array<Row, 8> rows{{
      {"empty combo", {}, "game", "game", "no keys in the combo", 0},
      {"unknown key first", {"ctrl", "home"}, "other", "game", "unknown key: home", 0},
      {"nothing in front",
       {"a"},
       "game",
       std::nullopt,
       "skipped: could not tell which window is in front",
       1},
      {"other program", {"a"}, "game", "notepad", "skipped: notepad is in front, not game", 1},
      {"mixed case ext",
       {"a"},
       "game.exe",
       "game.exe",
       "skipped: game.exe is in front, not game",
       1},
      {"trimmed target", {"a"}, "  Game.exe ", "game", "", 1},
      {"upper target", {"a"}, "GAME.EXE", "game", "", 1},
      {"mixed both", {"a"}, "Game.Exe", "game.exe", "", 1},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    Rig rig;
    rig.in_front = row.in_front;
    const Status status = press_combo(row.combo, 10, 3, 10, row.target, rig.devices());
    EXPECT_EQ(rig.foreground_checks, row.checks);
    if (row.expected.empty()) {
      EXPECT_TRUE(status.ok());
      EXPECT_EQ(rig.input.batches().size(), 6u);  // checked once, pressed three times
    } else {
      ASSERT_FALSE(status.ok());
      EXPECT_EQ(status.message(), row.expected);
      EXPECT_TRUE(rig.input.batches().empty());
    }
  }
}

TEST(PressCombo, ShortBatchStopsAtOnce) {
  struct Row {
    const char* label;
    // Counts records over the whole call, not per batch. With two keys, record 3 is the first one
    // of the key-up batch, so a limit of 3 ends the call in batch 2.
    std::size_t accepted;
    std::size_t batches;
  };
  // Two keys per batch: refusing inside the first key-down batch sends no
  // key-up; refusing inside the key-up batch ends the call there.
  constexpr std::array<Row, 3> rows{
      {{"first down", 1, 1}, {"first up", 3, 2}, {"second down", 5, 3}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    Rig rig;
    rig.input.accept_only(row.accepted);
    const Status status = press_combo({"ctrl", "c"}, 10, 2, 10, "", rig.devices());
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.message(), kRefusedKeystroke);
    EXPECT_EQ(rig.input.batches().size(), row.batches);
  }
}

TEST(PressCombo, NothingIsPressedWhileTheLaunchersOwnWindowIsInFront) {
  struct Row {
    const char* label;
    std::string target;
    bool own_in_front;
    std::optional<std::string> in_front;
    std::string expected;
  };
  // The second row's target matches the window in front and is still refused, so the own-window
  // check outranks the target check. It also applies when no target is given.
  const std::array<Row, 5> rows{{
      {"own window, no target", "", true, "zolvex-launcher", std::string(kOwnWindowInFront)},
      {"own window, target naming it", "zolvex-launcher", true, "zolvex-launcher",
       std::string(kOwnWindowInFront)},
      {"own window, another target", "game", true, "zolvex-launcher",
       std::string(kOwnWindowInFront)},
      {"another program, no target", "", false, "notepad", ""},
      {"the target in front", "game", false, "game", ""},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    Rig rig;
    rig.own_in_front = row.own_in_front;
    rig.in_front = row.in_front;
    const Status status = press_combo({"h"}, 10, 1, 10, row.target, rig.devices());
    if (row.expected.empty()) {
      EXPECT_TRUE(status.ok());
      EXPECT_EQ(rig.input.batches().size(), 2u);
    } else {
      ASSERT_FALSE(status.ok());
      EXPECT_EQ(status.message(), row.expected);
      EXPECT_TRUE(rig.input.batches().empty());
    }
  }
}

}  // namespace
}  // namespace zl::keys
