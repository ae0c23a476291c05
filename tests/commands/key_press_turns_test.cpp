// press_keys as the page's key actions send it, on the keyboard double: a
// burst of one key gives each press its own down and up, in order; long
// holds keep no thread another key's press needs; a held key's auto-repeat
// is off for the hold and back after it, however the press ends.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "commands/desktop_arms.hpp"
#include "core/runtime.hpp"
#include "platform/keyboard_input.fake.hpp"
#include "platform/seam.hpp"

namespace zl::commands {
namespace {

using namespace std::chrono_literals;

// One press_keys call on the shared runtime, as the dispatcher runs a task.
std::future<bool> press_later(std::string key, std::uint64_t hold_ms, std::uint32_t repeat = 1) {
  return core::runtime().spawn_future([key = std::move(key), hold_ms, repeat] {
    return press_keys({key}, hold_ms, repeat, 10, "").ok();
  });
}

TEST(KeyPressTurns, a_burst_of_one_key_gives_every_press_its_own_down_and_up) {
  platform::FakeKeyboardInput keyboard;
  platform::ScopedOverride<platform::KeyboardInput> use(keyboard);
  std::vector<std::future<bool>> presses;
  for (int i = 0; i < 200; ++i) {  // 100 a second
    presses.push_back(press_later("b", 25));
    std::this_thread::sleep_for(10ms);
  }
  for (auto& press : presses) {
    ASSERT_EQ(press.wait_for(30s), std::future_status::ready);
    EXPECT_TRUE(press.get());
  }
  const auto batches = keyboard.batches();
  ASSERT_EQ(batches.size(), 400u);
  for (std::size_t i = 0; i < batches.size(); ++i) {
    ASSERT_EQ(batches[i].size(), 1u);
    EXPECT_EQ(batches[i][0].scan, 0x30);
    const bool up = (batches[i][0].flags & platform::kKeyEventKeyUp) != 0;
    ASSERT_EQ(up, i % 2 == 1) << "batch " << i;
  }
}

TEST(KeyPressTurns, long_holds_keep_no_thread_another_keys_press_needs) {
  platform::FakeKeyboardInput keyboard;
  platform::ScopedOverride<platform::KeyboardInput> use(keyboard);
  const std::string keys = "acdefghijklmnopqrstuvwxy";  // neither b nor z
  std::vector<std::future<bool>> holds;
  for (int i = 0; i < 70; ++i)
    holds.push_back(press_later(std::string(1, keys[i % keys.size()]), 1500));
  std::this_thread::sleep_for(200ms);

  const auto asked = std::chrono::steady_clock::now();
  auto other = press_later("z", 10);
  const auto z_down = [&] {
    for (const auto& batch : keyboard.batches()) {
      if (batch.size() == 1 && batch[0].scan == 0x2C) return true;
    }
    return false;
  };
  while (!z_down() && std::chrono::steady_clock::now() - asked < 10s)
    std::this_thread::sleep_for(5ms);
  EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
  EXPECT_TRUE(other.get());
  for (auto& hold : holds) {
    ASSERT_EQ(hold.wait_for(30s), std::future_status::ready);
    EXPECT_TRUE(hold.get());
  }
}

TEST(KeyPressTurns, auto_repeat_is_off_for_each_hold_and_back_however_it_ends) {
  struct Row {
    const char* name;
    std::size_t accepted;  // records the desktop takes
    bool ok;
  };
  for (const Row& row : {Row{"pressed", 100, true}, Row{"refused", 0, false}}) {
    SCOPED_TRACE(row.name);
    platform::FakeKeyboardInput keyboard;
    keyboard.accept_only(row.accepted);
    platform::ScopedOverride<platform::KeyboardInput> use(keyboard);
    EXPECT_EQ(press_keys({"w"}, 20, 2, 10, "").ok(), row.ok);
    const auto changes = keyboard.repeat_changes();
    const std::size_t holds = row.ok ? 2 : 1;
    ASSERT_EQ(changes.size(), 2 * holds);
    for (std::size_t i = 0; i < changes.size(); ++i) {
      EXPECT_EQ(changes[i].on, i % 2 == 1);
      EXPECT_EQ(changes[i].keys, std::vector<unsigned>{0x11});
    }
  }
}

}  // namespace
}  // namespace zl::commands
