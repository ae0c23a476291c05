/*
 * Sends page calls through the message router and checks who gets them and what comes back. A call
 * passes the origin check, the command name check and the permission gate before it reaches the
 * window host, the program runner or the updater. The fixture records what each of these receives
 * and holds back started tasks, so a test decides when one runs. The last test covers the origin
 * rule by itself, for release and development settings.
 */
#include "shell/message_router.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/json_parse.hpp"
#include "shell/recording_host.hpp"
#include "shell/updater_plugin.hpp"

namespace zl::shell {
namespace {

const std::string kOwnPage = std::string(kPageOrigin) + "/index.html";

// A router over the built-in context with a recording host, a recording
// program-command runner and a task starter that keeps the jobs until run.
struct RouterFixture {
  const config::AppContext context = config::generate_context(config::embedded_assets());
  testing::RecordingHost host;
  std::vector<std::string> program_calls;  // "label command args"
  std::vector<std::function<void()>> tasks;
  // Declared last because its initializer uses the context and the host, and its callbacks append
  // to the lists above.
  MessageRouter router{context, host,
                       [this](const std::string& label, const std::string& command,
                              json::Value args, CommandResponder respond) {
                         program_calls.push_back(label + " " + command + " " + to_compact(args));
                         // Answers before returning, with text that is already JSON, which is why
                         // the quotes are part of it.
                         respond(std::string("\"ran\""));
                       },
                       [this](std::function<void()> job) { tasks.push_back(std::move(job)); }};

  // The answer text (compact JSON or the sentence); nothing when none came.
  std::optional<std::string> route(std::string label, std::string uri,
                                   std::optional<std::string> command, const char* args) {
    // The callback refers to this local, so the helper suits only calls that are answered before
    // route returns. A call answered later by a task needs storage that outlives the helper.
    std::optional<std::string> answer;
    router.route(
        {std::move(label), std::move(uri), std::move(command), json::parse_argument(args).value()},
        [&answer](Result<std::string> a) { answer = a ? *a : a.message(); });
    return answer;
  }
};

TEST(message_router, checks_origin_name_and_gate_before_routing_each_kind_of_call) {
  struct Row {
    const char* name;
    const char* label;
    std::string uri;
    std::optional<std::string> command;
    const char* args;
    const char* answer;
    const char* host_call;     // "" when the host is not called
    const char* program_call;  // "" when the program runner is not called
  };
  // The refused rows expect both recorders to be empty, which shows that a call is stopped before
  // it has any effect. Where a program command comes with null arguments, the runner receives an
  // empty object.
  const Row rows[] = {
      {"another origin", "main", "https://example.com/", "running_game_ids", "{}",
       "Calls are accepted only from the launcher's own page.", "", ""},
      {"a view without an address", "main", "", "running_game_ids", "{}",
       "Calls are accepted only from the launcher's own page.", "", ""},
      {"the origin alone, no path", "main", kPageOrigin, "running_game_ids", "{}",
       "Calls are accepted only from the launcher's own page.", "", ""},
      {"no command name", "main", kOwnPage, std::nullopt, "{}", "A call needs a command name.", "",
       ""},
      {"a plugin command the window lacks", "mini", kOwnPage, "plugin:window|minimize", "{}",
       "Command plugin:window|minimize not allowed by ACL", "", ""},
      {"a granted plugin command", "main", kOwnPage, "plugin:window|minimize", "{}", "null",
       "action main 0", ""},
      {"the mini panel closing itself", "mini", kOwnPage, "plugin:window|close", "null", "null",
       "action mini 2", ""},
      {"a program command with no arguments", "main", kOwnPage, "running_game_ids", "null",
       "\"ran\"", "", "main running_game_ids {}"},
      {"a program command from the mini panel", "mini", kOwnPage, "stop_game", R"({"gameId":"g"})",
       "\"ran\"", "", R"(mini stop_game {"gameId":"g"})"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A new fixture for each row keeps the calls recorded in one row out of the next.
    RouterFixture f;

    auto answer = f.route(row.label, row.uri, row.command, row.args);

    // The fallback text turns a call that was never answered into an ordinary mismatch.
    EXPECT_EQ(answer.value_or("<none>"), row.answer);
    EXPECT_EQ(f.host.calls.empty() ? "" : f.host.calls.front(), std::string(row.host_call));
    EXPECT_EQ(f.program_calls.empty() ? "" : f.program_calls.front(),
              std::string(row.program_call));
    EXPECT_TRUE(f.tasks.empty());
  }
}

TEST(message_router, updater_commands_run_as_a_task_and_answer_from_it) {
  RouterFixture f;
  std::vector<std::string> answers;
  // Calls the router directly because the answer arrives only when the task runs; the vector
  // outlives that and would also show a second answer.
  f.router.route({"main", kOwnPage, "plugin:updater|install", json::Value()},
                 [&answers](Result<std::string> a) { answers.push_back(a ? *a : a.message()); });
  EXPECT_TRUE(answers.empty());
  ASSERT_EQ(f.tasks.size(), 1u);

  f.tasks.front()();

  EXPECT_EQ(answers, std::vector<std::string>{std::string(kUpdateNotVerified)});
  // The mini window is refused at the gate, so the answer comes at once and the number of tasks
  // stays at one.
  EXPECT_EQ(f.route("mini", kOwnPage, "plugin:updater|install", "{}"),
            "Command plugin:updater|install not allowed by ACL");
  EXPECT_EQ(f.tasks.size(), 1u);
}

TEST(message_router, without_a_program_runner_a_command_is_not_found) {
  const auto context = config::generate_context(config::embedded_assets());
  testing::RecordingHost host;
  // The empty third argument leaves the router without a program runner.
  MessageRouter router(context, host, {});
  std::optional<std::string> answer;
  router.route({"main", kOwnPage, "running_game_ids", json::Value()},
               [&answer](Result<std::string> a) { answer = a ? *a : a.message(); });
  EXPECT_EQ(answer, "Command running_game_ids not found");
}

TEST(message_router, own_page_is_our_origin_or_the_development_server_of_a_development_build) {
  config::ApplicationConfig release;
  // Both configurations carry the same development address; only use_dev_server differs, so the
  // address alone must not make a page ours.
  release.dev_url = "http://localhost:5174/";
  config::ApplicationConfig development = release;
  development.use_dev_server = true;
  struct Row {
    std::string uri;
    bool release_ours;
    bool development_ours;
  };
  // Port 51740 begins with the digits 5174, so a comparison of prefixes that stopped at the port
  // number would wrongly accept it.
  const Row rows[] = {
      {kOwnPage, true, true},
      {std::string(kPageOrigin) + "/", true, true},
      {"zolvex://apple/index.html", false, false},
      {"http://localhost:5174/index.html", false, true},
      {"http://localhost:51740/index.html", false, false},
      {"about:blank", false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.uri);
    EXPECT_EQ(is_own_page(row.uri, release), row.release_ours);
    EXPECT_EQ(is_own_page(row.uri, development), row.development_ours);
  }
}

}  // namespace
}  // namespace zl::shell
