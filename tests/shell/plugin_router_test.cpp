/*
 * Covers the path of a plugin command after it has been let through: run_plugin_command turns a
 * name and JSON arguments into a call on the host, decode_window_options turns the arguments for a
 * new window into a window configuration, and EventHub keeps which window listens to which event.
 * The host is a recording one, so the routing test can compare both the answer and the call made.
 * No permission table takes part here.
 */
#include "shell/plugin_router.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/app_context.hpp"
#include "model/json_parse.hpp"
#include "shell/event_hub.hpp"
#include "shell/recording_host.hpp"

namespace zl::shell {
namespace {

using testing::RecordingHost;

// The text must be valid JSON, as the value is taken without looking at the error.
json::Value parse(const char* text) { return json::parse_argument(text).value(); }

TEST(plugin_router, routes_each_command_to_the_host_with_its_arguments) {
  // The second source of answers beside the host: the app's name and version come back without a
  // host call.
  const auto ctx = config::generate_context(config::embedded_assets());
  struct Row {
    const char* command;
    const char* args;
    // A text answer keeps its JSON quotes, as in "0.8.15", while an error sentence has none, so
    // one column can hold both.
    const char* answer;  // compact JSON, or the error sentence
    const char* call;    // "" when the host is not called
  };
  // Without a `label` argument the command acts on the calling window, here main; with one it acts
  // on the named window, as close on mini shows. The number in an action is the enumerator's
  // value, so reordering WindowAction changes these rows. The 7 that listen answers is the
  // recording host's fixed id, and unlisten must hand the same `eventId` back.
  const Row rows[] = {
      {"plugin:window|minimize", "{}", "null", "action main 0"},
      {"plugin:window|toggle_maximize", "{}", "null", "action main 1"},
      {"plugin:window|internal_toggle_maximize", "{}", "null", "action main 1"},
      {"plugin:window|close", R"({"label":"mini"})", "null", "action mini 2"},
      {"plugin:window|start_dragging", "{}", "null", "action main 3"},
      {"plugin:window|show", R"({"label":"mini"})", "null", "action mini 4"},
      {"plugin:window|set_focus", R"({"label":"mini"})", "null", "action mini 5"},
      {"plugin:window|is_visible", "{}", "true", "query main"},
      {"plugin:window|get_all_windows", "{}", R"(["main","mini"])", ""},
      {"plugin:webview|get_all_webviews", "{}", R"(["main","mini"])", ""},
      {"plugin:window|cursor_position", "{}",
       "plugin:window|cursor_position is not supported on this platform.", ""},
      {"plugin:event|listen", R"({"event":"zolvex://hotkey"})", "7", "listen main zolvex://hotkey"},
      {"plugin:event|unlisten", R"({"event":"zolvex://hotkey","eventId":7})", "null",
       "unlisten main zolvex://hotkey 7"},
      {"plugin:event|emit", R"({"event":"zolvex:x","payload":{"a":1}})", "null",
       R"(emit zolvex:x {"a":1})"},
      {"plugin:event|listen", "{}",
       "invalid args `event` for command `plugin:event|listen`: expected a text", ""},
      {"plugin:app|version", "{}", R"("0.8.15")", ""},
      {"plugin:app|name", "{}", R"("Zolvex Larkspin")", ""},
      {"plugin:opener|open_url", R"({"url":"https://zolvex.app/help"})", "null",
       "open https://zolvex.app/help"},
      {"plugin:process|restart", "{}", "null", "restart"},
      {"plugin:updater|install", "{}", "The update could not be verified, so it was not installed.",
       ""},
      {"plugin:menu|new", "{}", "plugin:menu|new is not supported on this platform.", ""},
      {"plugin:webview|create_webview_window",
       R"({"label":"mini","options":{"url":"index.html?panel=mini"}})", "null",
       "create mini index.html?panel=mini"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.command) + " " + row.args);
    // A new host for each row, so that calls do not carry over.
    RecordingHost host;
    auto answer = run_plugin_command(host, ctx, "main", row.command, parse(row.args));
    EXPECT_EQ(answer.ok() ? to_compact(*answer) : answer.message(), row.answer);
    // The whole list is compared, so an extra call fails the row just as a missing one does.
    EXPECT_EQ(host.calls, std::string(row.call).empty() ? std::vector<std::string>{}
                                                        : std::vector<std::string>{row.call});
  }
}

TEST(decode_window_options, the_mini_panel_options_and_refused_addresses) {
  auto mini =
      decode_window_options(parse(R"({"label":"mini","options":{"url":"index.html?panel=mini",
      "title":"Zolvex — Mini panel","width":316,"height":384,"minWidth":316,"minHeight":384,"resizable":true,
      "decorations":false,"alwaysOnTop":true,"skipTaskbar":true,"shadow":true,"backgroundColor":"#0F1218"}})"));
  ASSERT_TRUE(mini.ok()) << mini.message();
  EXPECT_EQ(mini->label, "mini");
  EXPECT_EQ(mini->title, "Zolvex — Mini panel");
  EXPECT_EQ(std::make_pair(mini->width, mini->height), std::make_pair(316, 384));
  EXPECT_EQ(mini->min_width, 316);
  EXPECT_EQ(mini->min_height, 384);
  EXPECT_FALSE(mini->decorations);
  EXPECT_TRUE(mini->always_on_top && mini->skip_taskbar && mini->resizable && mini->shadow);
  // The two hex digits of each channel give 0F = 15, 12 = 18 and 18 = 24; the text has no alpha,
  // which is filled in as 255.
  EXPECT_EQ(mini->background_color, (config::Rgba{15, 18, 24, 255}));

  struct Row {
    const char* args;
    const char* error;
  };
  // A missing label and an empty one fail with different sentences. The address rows cover a full
  // address, one that starts with `//` and so names another host, a script address and a path that
  // climbs out of the folder. The javascript row needs the `js` delimiter because its text
  // contains the two characters that would end a plain raw string.
  const Row rows[] = {
      {R"({"options":{}})",
       "invalid args `label` for command `plugin:webview|create_webview_window`: expected a text"},
      {R"({"label":""})", "a window needs a label"},
      {R"({"label":"x","options":{"url":"https://example.com/"}})",
       "a window can only show the launcher's own page"},
      {R"({"label":"x","options":{"url":"//example.com/x"}})",
       "a window can only show the launcher's own page"},
      {R"js({"label":"x","options":{"url":"javascript:alert(1)"}})js",
       "a window can only show the launcher's own page"},
      {R"({"label":"x","options":{"url":"../../etc/passwd"}})",
       "a window can only show the launcher's own page"},
      {R"({"label":"x","options":{"backgroundColor":"blue"}})",
       "invalid colour `blue`: expected #RRGGBB"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.args);
    auto decoded = decode_window_options(parse(row.args));
    ASSERT_FALSE(decoded.ok());
    EXPECT_EQ(decoded.message(), row.error);
  }
}

TEST(event_hub, delivers_to_windows_with_a_subscription_until_it_ends) {
  EventHub hub;
  const auto a = hub.listen("main", "zolvex://install-progress");
  const auto b = hub.listen("main", "zolvex://install-progress");
  hub.listen("mini", "zolvex://hotkey");
  EXPECT_NE(a, b);
  // Two subscriptions with ids of their own still list the window once, so an event is not
  // delivered to it twice.
  EXPECT_EQ(hub.listeners_of("zolvex://install-progress"), std::vector<std::string>{"main"});
  hub.unlisten("main", "zolvex://install-progress", a);
  // Ending one subscription leaves the window listed, because the other still holds it.
  EXPECT_EQ(hub.listeners_of("zolvex://install-progress"), std::vector<std::string>{"main"});
  hub.unlisten("main", "zolvex://install-progress", b);
  EXPECT_TRUE(hub.listeners_of("zolvex://install-progress").empty());
  // Ends the window's subscriptions by its label alone; the id that listen returned for mini is
  // not needed.
  hub.forget("mini");
  EXPECT_TRUE(hub.listeners_of("zolvex://hotkey").empty());
}

}  // namespace
}  // namespace zl::shell
