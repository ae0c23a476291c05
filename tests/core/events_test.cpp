#include "core/events.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "support/event_recorder.hpp"

namespace {

TEST(EventsTest, RecorderSeesEveryEventFromEveryThreadAndRestoresTheSink) {
  std::vector<std::string> outer;
  zl::core::set_event_sink(
      [&outer](std::string_view name, const std::string&) { outer.emplace_back(name); });
  {
    zl::test::EventRecorder recorder;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
      threads.emplace_back(
          [i] { zl::core::emit_event("zolvex://game-exited", "\"g" + std::to_string(i) + "\""); });
    }
    EXPECT_TRUE(recorder.wait_for(4, std::chrono::seconds(10)));
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(recorder.events().size(), 4u);
    EXPECT_FALSE(recorder.wait_for(5, std::chrono::milliseconds(1)));
    for (const auto& event : recorder.events()) EXPECT_EQ(event.name, "zolvex://game-exited");
  }
  zl::core::emit_event("zolvex://hotkey", "\"toggle\"");
  EXPECT_EQ(outer, std::vector<std::string>{"zolvex://hotkey"});
  zl::core::set_event_sink({});
}

// An event sent while no sink is installed reaches nobody: not a sink
// installed later (nothing is queued), not the one that was replaced.
TEST(EventsTest, WithoutASinkEventsAreDropped) {
  zl::test::EventRecorder recorder;
  auto recording = zl::core::set_event_sink({});
  zl::core::emit_event("zolvex://hotkey", "\"dropped\"");
  zl::core::set_event_sink(std::move(recording));
  zl::core::emit_event("zolvex://hotkey", "\"kept\"");
  EXPECT_EQ(recorder.events(),
            (std::vector<zl::test::RecordedEvent>{{"zolvex://hotkey", "\"kept\""}}));
}

// A sink may emit or replace the sink itself: it is called without a lock.
TEST(EventsTest, SinkMayReplaceTheSinkWhileHandlingAnEvent) {
  zl::test::EventRecorder recorder;
  auto previous = zl::core::set_event_sink([](std::string_view, const std::string&) {
    zl::core::set_event_sink({});
    zl::core::emit_event("zolvex://dropped", "null");
  });
  zl::core::emit_event("zolvex://first", "null");
  zl::core::set_event_sink(std::move(previous));
  zl::core::emit_event("zolvex://second", "1");
  EXPECT_EQ(recorder.events(), (std::vector<zl::test::RecordedEvent>{{"zolvex://second", "1"}}));
}

}  // namespace
