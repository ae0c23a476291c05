/*
 * Exercises the one event sink of the process: emit_event hands it a name and a JSON payload, or
 * drops the event when no sink is set. An EventRecorder takes the sink's place while it lives,
 * collects events from several threads and puts the previous sink back at its end. As the sink is
 * shared, a test must not leave its own behind.
 */
#include "commands/events.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(EventsTest, RecorderSeesEveryEventFromEveryThreadAndRestoresTheSink) {
  std::vector<std::string> outer;
  zl::set_event_sink(
      [&outer](std::string_view name, const std::string&) { outer.emplace_back(name); });
  {
    zl::EventRecorder recorder;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
      threads.emplace_back(
          [i] { zl::emit_event("zolvex://game-exited", "\"g" + std::to_string(i) + "\""); });
    }
    EXPECT_TRUE(recorder.wait_for(4, std::chrono::seconds(10)));
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(recorder.events().size(), 4u);
    EXPECT_FALSE(recorder.wait_for(5, std::chrono::milliseconds(1)));
    for (const auto& event : recorder.events()) EXPECT_EQ(event.name, "zolvex://game-exited");
  }
  zl::emit_event("zolvex://hotkey", "\"toggle\"");
  EXPECT_EQ(outer, std::vector<std::string>{"zolvex://hotkey"});
  // The sink refers to `outer`, so it has to go before that vector does.
  zl::set_event_sink({});
}

TEST(EventsTest, WithoutASinkEventsAreDropped) {
  zl::set_event_sink({});
  zl::emit_event("zolvex://hotkey", "\"x\"");
  zl::EventRecorder recorder;
  EXPECT_TRUE(recorder.events().empty());
}

// A sink may emit or replace the sink itself: it is called without a lock.
TEST(EventsTest, SinkMayReplaceTheSinkWhileHandlingAnEvent) {
  zl::EventRecorder recorder;
  auto previous = zl::set_event_sink([](std::string_view, const std::string&) {
    zl::set_event_sink({});
    zl::emit_event("zolvex://dropped", "null");
  });
  zl::emit_event("zolvex://first", "null");
  // Puts the recorder's own sink back, so it sees only what follows: the first event went to the
  // lambda, the one inside it to no sink.
  zl::set_event_sink(std::move(previous));
  zl::emit_event("zolvex://second", "1");
  EXPECT_EQ(recorder.events(), (std::vector<zl::RecordedEvent>{{"zolvex://second", "1"}}));
}

}  // namespace
