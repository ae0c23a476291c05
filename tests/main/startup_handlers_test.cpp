/*
 * Drives the start-up, second-instance, tray and window handlers against a fake shell app, with no
 * real window or tray. The fake writes down each operation in order, and the tests compare that
 * list and the messages in launcher.log with what they expect. The fixture swaps the bridge
 * shutdown for a recorder and clears the close-to-tray flag around each test, since both outlive a
 * single test. Quitting runs in two halves: the handler hands over a callback, and the test runs
 * it later to play the part of the pages having answered.
 */
#include "main/startup_handlers.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "commands/close_to_tray.hpp"
#include "config/app_context.hpp"
#include "core/log_writer.hpp"
#include "main/startup_hooks.hpp"
#include "support/log_messages.hpp"
#include "support/temp_home.hpp"

namespace zl::startup {
namespace {

// Records every window and tray operation in order.
class FakeApp final : public shell::App {
 public:
  // By default the arguments hold only the program path, so no start-up flag is set, and a window
  // labelled main exists.
  explicit FakeApp(std::vector<std::string> args = {"/opt/zolvex/zolvex-launcher"})
      : args_(std::move(args)) {
    context_ = config::generate_context(config::embedded_assets());
    windows_["main"] = true;
  }

  const config::AppContext& context() const override { return context_; }
  const std::vector<std::string>& process_args() const override { return args_; }
  bool has_window(std::string_view label) const override {
    // Only the presence of the key counts, not the bool stored with it. Tests add a window by
    // setting its label and remove them by clearing the map.
    return windows_.count(std::string(label)) != 0;
  }
  Status show_window(std::string_view l) override { return op("show", l); }
  Status hide_window(std::string_view l) override { return op("hide", l); }
  Status minimize_window(std::string_view l) override { return op("minimize", l); }
  Status unminimize_window(std::string_view l) override { return op("unminimize", l); }
  Status focus_window(std::string_view l) override { return op("focus", l); }
  Status build_tray(shell::TraySpec spec) override {
    calls.push_back("tray");
    // The spec is kept before the result is returned, so the attempt is on record even when
    // tray_result is a failure.
    tray = std::move(spec);
    return tray_result;
  }
  bool tray_shown() const override { return tray_host; }
  void finish_page_saves(std::function<void()> then) override {
    calls.push_back("finish page saves");
    // The callback is only stored, not run. This lets a test look at the state between the quit
    // request and the moment the pages are done.
    saves_finished = std::move(then);
  }
  void exit(int code) override { calls.push_back("exit " + std::to_string(code)); }

  config::AppContext context_;
  std::vector<std::string> args_;
  std::map<std::string, bool> windows_;
  std::vector<std::string> calls;
  shell::TraySpec tray;
  Status tray_result;
  bool tray_host = true;                 // a panel shows the tray icon
  std::function<void()> saves_finished;  // held until the test lets the pages answer

 private:
  Status op(const char* name, std::string_view label) {
    // The call is recorded before the window is looked up, so a handler that acts on a missing
    // window still shows up in calls. An empty list therefore proves that the handler checked
    // has_window first.
    calls.push_back(std::string(name) + " " + std::string(label));
    if (!has_window(label)) return fail("window not found");
    return fail("the window manager refused");  // errors must be dropped
  }
};

class StartupHandlers : public ::testing::Test {
 protected:
  void SetUp() override {
    home_.set_env("LOCALAPPDATA", (home_.path() / "local").string());
    // The setter hands back the hook it replaces. TearDown must put that one back, because this
    // lambda captures the fixture and would dangle once the test object is gone.
    previous_ = set_bridge_shutdown([this] { calls_from_bridge.push_back("bridge stopped"); });
    *commands::CLOSE_TO_TRAY().lock() = false;
  }
  void TearDown() override {
    set_bridge_shutdown(std::move(previous_));
    *commands::CLOSE_TO_TRAY().lock() = false;
  }

  std::vector<std::string> log_messages() const {
    return test::log_messages(core::logs_dir() / "launcher.log");
  }

  test::TempHome home_;
  BridgeShutdown previous_;
  std::vector<std::string> calls_from_bridge;
};

using Lines = std::vector<std::string>;

TEST_F(StartupHandlers, setup_builds_the_tray_and_logs) {
  FakeApp app;
  ASSERT_TRUE(setup_app(app).ok());
  // Without the flag the tray is the only operation: main is neither hidden nor minimised.
  EXPECT_EQ(app.calls, Lines{"tray"});
  EXPECT_EQ(app.tray.id, "zolvex-tray");
  EXPECT_EQ(app.tray.tooltip, "Zolvex Larkspin");
  ASSERT_EQ(app.tray.menu.size(), 2u);
  EXPECT_EQ(app.tray.menu[0].id, "show");
  EXPECT_EQ(app.tray.menu[0].text, "Open Zolvex");
  EXPECT_EQ(app.tray.menu[1].id, "quit");
  EXPECT_EQ(app.tray.menu[1].text, "Quit");
  EXPECT_EQ(app.tray.icon.rgba, app.context().default_window_icon->rgba);
  EXPECT_EQ(log_messages(), Lines{"tray icon created"});
}

// The argument must match as a whole and in the same case, so --Minimized, --minimized=1 and
// -minimized do nothing. It counts in any position, even the first. With no main window nothing is
// hidden, yet the start is still logged as minimised.
TEST_F(StartupHandlers, only_the_exact_minimized_argument_hides_main) {
  struct Row {
    std::vector<std::string> args;
    bool has_main;
    Lines calls;
    Lines log;
  };
  const Row rows[] = {
      {{"prog", "--minimized"},
       true,
       {"tray", "hide main"},
       {"tray icon created", "started minimised to tray"}},
      {{"--minimized"},
       true,
       {"tray", "hide main"},
       {"tray icon created", "started minimised to tray"}},
      {{"prog", "--minimized"},
       false,
       {"tray"},
       {"tray icon created", "started minimised to tray"}},
      {{"prog", "--Minimized"}, true, {"tray"}, {"tray icon created"}},
      {{"prog", "--minimized=1"}, true, {"tray"}, {"tray icon created"}},
      {{"prog", "-minimized"}, true, {"tray"}, {"tray icon created"}},
      {{"prog"}, true, {"tray"}, {"tray icon created"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.args.back() + (row.has_main ? " with main" : " without main"));
    // Each row needs an empty log, or the messages of the rows before it would be counted too.
    // Removing a file that does not exist is not an error here.
    std::filesystem::remove(core::logs_dir() / "launcher.log");
    FakeApp app(row.args);
    if (!row.has_main) app.windows_.clear();
    ASSERT_TRUE(setup_app(app).ok());
    EXPECT_EQ(app.calls, row.calls);
    EXPECT_EQ(log_messages(), row.log);
  }
}

// The tray is built and logged as before, but no panel shows it. A hidden window would then have
// no icon to bring it back, so main is minimised, which leaves it reachable.
TEST_F(StartupHandlers, minimized_without_a_tray_icon_minimises_main_instead_of_hiding_it) {
  struct Row {
    std::vector<std::string> args;
    bool has_main;
    Lines calls;
    Lines log;
  };
  const Row rows[] = {
      {{"prog", "--minimized"},
       true,
       {"tray", "minimize main"},
       {"tray icon created", "started minimised (no tray icon is shown)"}},
      {{"prog", "--minimized"},
       false,
       {"tray"},
       {"tray icon created", "started minimised (no tray icon is shown)"}},
      {{"prog"}, true, {"tray"}, {"tray icon created"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.args.back() + (row.has_main ? " with main" : " without main"));
    std::filesystem::remove(core::logs_dir() / "launcher.log");
    FakeApp app(row.args);
    // This must be set before setup_app, which decides between hiding and minimising while it
    // runs.
    app.tray_host = false;
    if (!row.has_main) app.windows_.clear();
    ASSERT_TRUE(setup_app(app).ok());
    EXPECT_EQ(app.calls, row.calls);
    EXPECT_EQ(log_messages(), row.log);
  }
}

TEST_F(StartupHandlers, setup_fails_without_icon_or_tray) {
  FakeApp app;
  app.context_.default_window_icon.reset();
  auto no_icon = setup_app(app);
  ASSERT_FALSE(no_icon.ok());
  EXPECT_EQ(no_icon.message(), "default window icon");
  // The missing icon is found before the tray is built, so not even the tray call is made.
  EXPECT_TRUE(app.calls.empty());

  FakeApp broken({"prog", "--minimized"});
  broken.tray_result = fail("could not build the tray icon");
  auto no_tray = setup_app(broken);
  ASSERT_FALSE(no_tray.ok());
  EXPECT_EQ(no_tray.message(), "could not build the tray icon");
  // The start was asked to be minimised, but the tray failure ends setup first. Main stays as it
  // was, nothing is logged, and the tray's own error text reaches the caller unchanged.
  EXPECT_EQ(broken.calls, Lines{"tray"});
  EXPECT_TRUE(log_messages().empty());
}

TEST_F(StartupHandlers, second_instance_brings_main_forward_or_logs_its_absence) {
  FakeApp app;
  handle_second_instance(app, {"prog"}, "/");
  // Each of these operations returns a failure in the fake, so seeing all three shows that one
  // failing does not stop the next.
  EXPECT_EQ(app.calls, (Lines{"show main", "unminimize main", "focus main"}));
  EXPECT_EQ(log_messages(), Lines{"second instance blocked, focusing the running one"});

  std::filesystem::remove(core::logs_dir() / "launcher.log");
  FakeApp without;
  without.windows_.clear();
  // Empty arguments and an empty directory are accepted. With no main window no operation is
  // tried, and a second log line records its absence after the usual one.
  handle_second_instance(without, {}, "");
  EXPECT_TRUE(without.calls.empty());
  EXPECT_EQ(log_messages(),
            (Lines{"second instance blocked, focusing the running one",
                   "second instance blocked but the main window was not there to focus"}));
}

TEST_F(StartupHandlers, only_the_release_of_a_left_click_shows_main) {
  using shell::ButtonState;
  using shell::MouseButton;
  using shell::TrayEventKind;
  struct Row {
    shell::TrayIconEvent event;
    bool shows;
  };
  // The first row is the only match. The others change the button state, the button or the event
  // kind, one at a time, so each of the three conditions is tested by itself.
  const Row rows[] = {
      {{TrayEventKind::click, MouseButton::left, ButtonState::up}, true},
      {{TrayEventKind::click, MouseButton::left, ButtonState::down}, false},
      {{TrayEventKind::click, MouseButton::right, ButtonState::up}, false},
      {{TrayEventKind::click, MouseButton::middle, ButtonState::up}, false},
      {{TrayEventKind::double_click, MouseButton::left, ButtonState::up}, false},
      {{TrayEventKind::enter, MouseButton::left, ButtonState::up}, false},
      {{TrayEventKind::move, MouseButton::left, ButtonState::up}, false},
      {{TrayEventKind::leave, MouseButton::left, ButtonState::up}, false},
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(i);
    FakeApp app;
    handle_tray_icon_event(app, rows[i].event);
    // Showing main takes three operations: show, unminimize and focus. An event that is ignored
    // makes none.
    EXPECT_EQ(app.calls.size(), rows[i].shows ? 3u : 0u);
  }
}

TEST_F(StartupHandlers, tray_menu_show_quit_and_unknown_items) {
  FakeApp app;
  handle_tray_menu_event(app, "show");
  EXPECT_EQ(app.calls, (Lines{"show main", "unminimize main", "focus main"}));
  app.calls.clear();
  // An unknown item id is ignored: it touches no window and does not stop the bridge.
  handle_tray_menu_event(app, "other");
  EXPECT_TRUE(app.calls.empty());
  EXPECT_TRUE(calls_from_bridge.empty());

  handle_tray_menu_event(app, "quit");
  // The bridge keeps running until the pages have written what they still held.
  EXPECT_EQ(app.calls, Lines{"finish page saves"});
  EXPECT_TRUE(calls_from_bridge.empty());
  ASSERT_TRUE(app.saves_finished);
  // Running the stored callback does the second half of the quit: the bridge is stopped, the quit
  // is logged and the app exits with code 0.
  app.saves_finished();
  EXPECT_EQ(calls_from_bridge, Lines{"bridge stopped"});
  EXPECT_EQ(app.calls, (Lines{"finish page saves", "exit 0"}));
  EXPECT_EQ(log_messages(), Lines{"quit from tray - LIVE services stopped"});
}

TEST_F(StartupHandlers, close_requests_follow_the_close_to_tray_flag_for_every_window) {
  // With no tray icon shown, a window kept open is minimised: hidden, nothing could bring it back.
  for (bool tray_host : {true, false}) {
    for (bool flag : {true, false}) {
      for (const char* label : {"main", "mini"}) {
        SCOPED_TRACE(std::string(label) + (flag ? " flag on" : " flag off") +
                     (tray_host ? ", tray shown" : ", no tray host"));
        *commands::CLOSE_TO_TRAY().lock() = flag;
        FakeApp app;
        app.tray_host = tray_host;
        app.windows_["mini"] = true;
        shell::WindowEvent event(shell::WindowEventKind::close_requested, label);
        handle_window_event(app, event);
        // The flag alone decides whether the close is prevented. When it is on, the window is kept
        // and exactly one call follows, such as "hide mini" with a tray or "minimize mini" without
        // one. When it is off, the close goes ahead and the handler touches nothing.
        EXPECT_EQ(event.close_prevented(), flag);
        const std::string kept = std::string(tray_host ? "hide " : "minimize ") + label;
        EXPECT_EQ(app.calls, flag ? Lines{kept} : Lines{});
      }
    }
  }
  // A close request leaves the bridge alone in all eight combinations, even when the close is
  // allowed to go ahead for main.
  EXPECT_TRUE(calls_from_bridge.empty());
}

TEST_F(StartupHandlers, only_the_destruction_of_main_stops_the_bridge) {
  FakeApp app;
  // Neither event kind matters for a window other than main, so destroying the mini window must
  // leave the bridge running.
  for (auto kind : {shell::WindowEventKind::destroyed, shell::WindowEventKind::other}) {
    shell::WindowEvent mini(kind, "mini");
    handle_window_event(app, mini);
  }
  shell::WindowEvent other(shell::WindowEventKind::other, "main");
  handle_window_event(app, other);
  EXPECT_TRUE(calls_from_bridge.empty());
  EXPECT_TRUE(log_messages().empty());

  shell::WindowEvent main(shell::WindowEventKind::destroyed, "main");
  handle_window_event(app, main);
  EXPECT_EQ(calls_from_bridge, Lines{"bridge stopped"});
  // The text holds an em dash, while the tray quit message uses a plain hyphen. Both are compared
  // exactly, so they cannot be swapped for each other.
  EXPECT_EQ(log_messages(), Lines{"launcher closed \u2014 LIVE services stopped"});
  EXPECT_TRUE(app.calls.empty());
}

}  // namespace
}  // namespace zl::startup
