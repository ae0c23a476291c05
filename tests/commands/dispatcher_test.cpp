/*
 * Sends invocations through zl::commands::dispatch and checks which message comes back and on
 * which thread. The helper call wraps one invocation: its responder fulfils a promise with the
 * answer and the thread it ran on, and call waits for the matching future. kExpectedTable is a
 * second copy of the command table, compared entry by entry with command_table() and then used to
 * drive the tests of bad payloads. Those payloads are chosen to fail while arguments are decoded,
 * so no install, launch or key press starts; running_game_ids is the one command whose body is run
 * here.
 */
#include "commands/dispatcher.hpp"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <future>
#include <set>
#include <thread>

#include "commands/command_table.hpp"
#include "core/runtime.hpp"
#include "model/json_parse.hpp"

namespace {

using namespace std::chrono_literals;
using zl::commands::Answer;
using zl::commands::Invocation;
using zl::commands::Runs;

// What the responder saw. The answer starts as a failure, so a Reply nobody filled in cannot pass
// for a success. The thread details have to be taken inside the responder, since the waiting test
// thread could not find them out afterwards.
struct Reply {
  Answer answer = zl::fail("no answer");
  std::thread::id thread;
  bool on_worker = false;
};

zl::InvokeArgs json_args(std::string_view text) {
  // Takes any JSON text, not only objects: the last test passes an array, a string and null. A
  // text that does not parse is recorded as a failure and replaced by a default Value.
  auto parsed = zl::json::parse_argument(text);
  EXPECT_TRUE(parsed.ok()) << text;
  return zl::InvokeArgs{.raw_bytes = false, .value = parsed ? parsed.value() : zl::json::Value()};
}

// The value stays empty because the raw_bytes flag alone decides here: the expected error speaks
// of a bytes payload, not of a missing key.
zl::InvokeArgs bytes_args() { return zl::InvokeArgs{.raw_bytes = true, .value = {}}; }

// Dispatches and waits for the answer; `returned_before_answer` tells whether
// dispatch_command returned before the responder ran.
Reply call(std::string_view command, zl::InvokeArgs args, bool* answered_before_return = nullptr) {
  // Shared with the responder, which may run on a worker thread, so the promise and the flag live
  // as long as either side still holds them. It also keeps the lambda copyable, which a captured
  // std::promise would not.
  auto promise = std::make_shared<std::promise<Reply>>();
  auto answered = std::make_shared<std::atomic<bool>>(false);
  Invocation invocation{.command = std::string(command),
                        .args = std::move(args),
                        .app = {},
                        .respond = [promise, answered](Answer answer) {
                          answered->store(true);
                          // A promise takes one value: a second answer to the same invocation
                          // would throw std::future_error here instead of going unnoticed.
                          promise->set_value(Reply{std::move(answer), std::this_thread::get_id(),
                                                   zl::core::runtime().on_worker_thread()});
                        }};
  auto future = promise->get_future();
  zl::commands::dispatch(std::move(invocation));
  // Read after dispatch returns and before any waiting. True is certain for an inline command; for
  // a task it may be either, as a quick worker can answer first, so tests should rely on it for
  // inline commands only.
  if (answered_before_return != nullptr) *answered_before_return = answered->load();
  EXPECT_EQ(future.wait_for(10s), std::future_status::ready) << command;
  return future.get();
}

// The command table as the page relies on it: each name, how it runs and
// the key of its first argument ("" for none; optional ones marked).
struct CommandRow {
  std::string_view name;
  Runs runs;
  std::string_view first_key;
  // Matters for an absent key only. A raw-bytes payload fails an optional first argument just like
  // a required one.
  bool first_optional = false;
};

// Answered on the calling thread, before dispatch returns.
constexpr Runs I = Runs::inline_now;
// Answered from a worker thread of the runtime.
constexpr Runs T = Runs::as_task;

// Rows are compared with the real table by index, so order counts: a new command needs its row at
// the same position in both. The array size follows from the rows, so there is no count to update.
constexpr std::array kExpectedTable = std::to_array<CommandRow>({
    {"install_game", T, "manifest"},
    {"verify_game_files", T, "manifest"},
    {"cancel_install", I, "gameId"},
    {"pause_install", I, "gameId"},
    {"resume_install", I, "gameId"},
    {"list_installed_games", I, ""},
    {"uninstall_game", I, "gameId"},
    {"get_library_path", I, ""},
    {"set_library_path", I, "path"},
    {"install_target", I, "gameId"},
    {"move_installed_game", I, "gameId"},
    {"check_game_health", I, "gameId"},
    {"clear_install_cache", I, ""},
    {"list_drives", I, ""},
    {"pick_folder", T, "title"},
    {"launch_game", I, "gameId"},
    {"stop_game", T, "gameId"},
    {"running_game_ids", I, ""},
    {"read_game_live_config", I, "gameId"},
    {"write_game_live_config", I, "gameId"},
    {"read_log_file", I, "name"},
    {"set_autostart", I, "enabled"},
    {"get_autostart", I, ""},
    {"set_window_behaviour", I, "closeToTrayEnabled"},
    {"machine_fingerprint", I, ""},
    {"ensure_event_bridge_running", I, "tiktokKey", true},
    {"restart_event_bridge", I, "tiktokKey", true},
    {"stop_event_bridge", I, ""},
    {"wait_for_event_bridge", I, "timeoutSecs"},
    {"event_bridge_status", I, ""},
    {"live_status", T, ""},
    {"press_keys", T, "combo"},
    {"foreground_process", I, ""},
    {"set_hotkeys", I, "bindings"},
    {"creator_apply", T, "phone"},
    {"creator_request", T, "method"},
    {"creator_connect", T, "phone"},
    {"creator_status", I, ""},
    {"creator_disconnect", I, ""},
    {"creator_set_language", I, "lang"},
    {"download_launcher_update", T, "url"},
    {"install_launcher_update", I, ""},
    {"launcher_update_ready", I, ""},
});

TEST(DispatcherTest, TableHoldsEveryCommandWithItsMode) {
  const auto table = zl::commands::command_table();
  // ASSERT, because the loop below indexes kExpectedTable by the size of the real table; going on
  // with a longer real table would read past the end of the expected one.
  ASSERT_EQ(table.size(), kExpectedTable.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(kExpectedTable[i].name);
    EXPECT_EQ(table[i].name, kExpectedTable[i].name);
    EXPECT_EQ(table[i].runs, kExpectedTable[i].runs);
    // front() on an empty list is undefined, so a command without arguments is mapped to "" first,
    // which is how its row spells it. For get_library_path both sides are "", for stop_game both
    // are "gameId".
    EXPECT_EQ(table[i].arg_keys.empty() ? std::string_view() : table[i].arg_keys.front(),
              kExpectedTable[i].first_key);
  }
}

// A raw-bytes payload fails the first argument of every command that has
// one, answered on the calling thread (inline) or from a worker (task).
TEST(DispatcherTest, BytesPayloadFailsTheFirstArgumentOnTheCommandsThread) {
  for (const auto& row : kExpectedTable) {
    // A command without arguments has nothing to decode, so its body would run for real.
    if (row.first_key.empty()) continue;
    SCOPED_TRACE(row.name);
    bool answered_before_return = false;
    // Optional first arguments are included on purpose: for ensure_event_bridge_running an absent
    // tiktokKey is allowed, but a bytes payload is refused.
    const Reply reply = call(row.name, bytes_args(), &answered_before_return);
    ASSERT_FALSE(reply.answer.ok());
    EXPECT_EQ(reply.answer.message(),
              "invalid args `" + std::string(row.first_key) + "` for command `" +
                  std::string(row.name) + "`: command " + std::string(row.name) +
                  " expected a value for key " + std::string(row.first_key) +
                  " but the IPC call used a bytes payload");
    // The mode holds for failures as well: even when decoding fails, a task answers from a worker.
    // Whether that happened before dispatch returned is left unchecked for tasks, since it depends
    // on timing.
    if (row.runs == I) {
      EXPECT_TRUE(answered_before_return);
      EXPECT_EQ(reply.thread, std::this_thread::get_id());
    } else {
      EXPECT_TRUE(reply.on_worker);
    }
  }
}

TEST(DispatcherTest, EmptyPayloadFailsTheFirstRequiredArgument) {
  for (const auto& row : kExpectedTable) {
    // With `{}` an optional first argument decodes as none, so decoding would go on and could
    // reach the body, which for ensure_event_bridge_running is no mere decoding test any more.
    if (row.first_key.empty() || row.first_optional) continue;
    SCOPED_TRACE(row.name);
    const Reply reply = call(row.name, json_args("{}"));
    ASSERT_FALSE(reply.answer.ok());
    EXPECT_EQ(reply.answer.message(), "invalid args `" + std::string(row.first_key) +
                                          "` for command `" + std::string(row.name) +
                                          "`: command " + std::string(row.name) +
                                          " missing required key " + std::string(row.first_key));
  }
}

// Views of string literals, which last for the whole run, so the table below can be constexpr.
struct DecodeCase {
  std::string_view command;
  std::string_view payload;
  std::string_view error;
};

// Payloads that fail decoding, so no body runs.
constexpr std::array kDecodeFailures{
    DecodeCase{
        "stop_game", R"({"gameId": null})",
        "invalid args `gameId` for command `stop_game`: invalid type: null, expected a string"},
    DecodeCase{"stop_game", R"({"gameid": "a"})",
               "invalid args `gameId` for command `stop_game`: command stop_game missing required "
               "key gameId"},
    DecodeCase{"launch_game", R"({"gameId": 5})",
               "invalid args `gameId` for command `launch_game`: invalid type: integer `5`, "
               "expected a string"},
    DecodeCase{"install_target", R"({"gameId": "a", "root": 5})",
               "invalid args `root` for command `install_target`: invalid type: integer `5`, "
               "expected a string"},
    DecodeCase{"move_installed_game", R"({"destination": 5})",
               "invalid args `gameId` for command `move_installed_game`: command "
               "move_installed_game missing required key gameId"},
    DecodeCase{"write_game_live_config", R"({"gameId": "a", "json": {"x": 1}})",
               "invalid args `json` for command `write_game_live_config`: invalid type: map, "
               "expected a string"},
    DecodeCase{"wait_for_event_bridge", R"({"timeoutSecs": -1})",
               "invalid args `timeoutSecs` for command `wait_for_event_bridge`: invalid value: "
               "integer `-1`, expected u64"},
    DecodeCase{"wait_for_event_bridge", R"({"timeoutSecs": 1.5})",
               "invalid args `timeoutSecs` for command `wait_for_event_bridge`: invalid type: "
               "floating point `1.5`, expected u64"},
    DecodeCase{"set_autostart", R"({"startMinimized": "yes"})",
               "invalid args `enabled` for command `set_autostart`: command set_autostart missing "
               "required key enabled"},
    DecodeCase{"set_autostart", R"({"enabled": true, "startMinimized": "yes"})",
               "invalid args `startMinimized` for command `set_autostart`: invalid type: string "
               "\"yes\", expected a boolean"},
    DecodeCase{"set_window_behaviour", R"({"closeToTrayEnabled": 1})",
               "invalid args `closeToTrayEnabled` for command `set_window_behaviour`: invalid "
               "type: integer `1`, expected a boolean"},
    DecodeCase{"press_keys", R"({"combo": ["A"], "holdMs": 1, "repeat": 1, "gapMs": 1})",
               "invalid args `targetProcess` for command `press_keys`: command press_keys missing "
               "required key targetProcess"},
    DecodeCase{"press_keys", R"({"combo": "A"})",
               "invalid args `combo` for command `press_keys`: invalid type: string \"A\", "
               "expected a sequence"},
    DecodeCase{"press_keys", R"({"combo": ["A", 1]})",
               "invalid args `combo` for command `press_keys`: invalid type: integer `1`, expected "
               "a string"},
    DecodeCase{"press_keys", R"({"combo": [], "holdMs": 0, "repeat": 4294967296})",
               "invalid args `repeat` for command `press_keys`: invalid value: integer "
               "`4294967296`, expected u32"},
    DecodeCase{"download_launcher_update", R"({"url": "u", "size": 1e3, "signature": "s"})",
               "invalid args `size` for command `download_launcher_update`: invalid type: "
               "floating point `1000.0`, expected u64"},
    DecodeCase{"creator_apply", R"({"phone": "1", "tiktokUsername": "u", "fullName": false})",
               "invalid args `fullName` for command `creator_apply`: invalid type: boolean "
               "`false`, expected a string"},
    DecodeCase{"set_hotkeys", R"({"bindings": {}})",
               "invalid args `bindings` for command `set_hotkeys`: invalid type: map, expected a "
               "sequence"},
    DecodeCase{
        "set_hotkeys",
        R"({"bindings": [{"action": "a", "accelerator": "F9"}, {"action": 1, "accelerator": 2}]})",
        "invalid args `bindings` for command `set_hotkeys`: invalid type: integer `2`, "
        "expected a string"},
    DecodeCase{"install_game", R"({"manifest": null})",
               "invalid args `manifest` for command `install_game`: invalid type: null, expected "
               "struct GameManifest"},
    DecodeCase{"verify_game_files",
               R"({"manifest": {"name": "n", "version": "1", "executable": "e",
                   "download": {"url": "u", "size": 0, "sha256": ""}}})",
               "invalid args `manifest` for command `verify_game_files`: missing field `id`"},
};

// Where several arguments are bad or absent, the rows fix which one is named. move_installed_game
// gets a wrong destination but reports the absent gameId, as that comes first. In press_keys an
// empty combo and a holdMs of 0 decode well, and the error is about repeat, whose 4294967296 is
// one more than a u32 holds; the absent gapMs after it is not mentioned.
TEST(DispatcherTest, DecodeFailuresAnswerTheEnvelopeWithTheReadersReason) {
  // Number rows go by how the number is written: 1e3 is a whole number but counts as floating
  // point and is shown as `1000.0`. In the set_hotkeys row with two bindings, both fields of the
  // second are wrong, and the `2` of accelerator is reported although action stands first in the
  // text.
  for (const auto& row : kDecodeFailures) {
    SCOPED_TRACE(std::string(row.command) + " " + std::string(row.payload));
    const Reply reply = call(row.command, json_args(row.payload));
    ASSERT_FALSE(reply.answer.ok());
    // Compared whole, so a change of wording in either the envelope or the reader's reason shows
    // up here.
    EXPECT_EQ(reply.answer.message(), row.error);
  }
}

TEST(DispatcherTest, UnknownNamesAreNotCommands) {
  // Near misses of launch_game: another case, a trailing space, one letter more, one letter less.
  // Together with the empty name and a plugin-style name they show that a name must match
  // entirely, without trimming or prefix matching.
  constexpr std::array<std::string_view, 6> kNotCommands{
      "Launch_game", "launch_game ", "launch_gamex", "launch_gam", "", "plugin:window|minimize"};
  for (const auto name : kNotCommands) {
    SCOPED_TRACE(name);
    bool responded = false;
    Invocation invocation{.command = std::string(name),
                          .args = json_args("{}"),
                          .app = {},
                          .respond = [&responded](Answer) { responded = true; }};
    // For an unknown name dispatch_command just returns false and leaves the responder uncalled,
    // so its caller can still decide what to answer.
    EXPECT_FALSE(zl::commands::dispatch_command(std::move(invocation)));
    EXPECT_FALSE(responded);
    // dispatch, used by call, does answer an unknown name. The name is repeated as it came, so the
    // empty one gives two spaces in a row: "Command  not found".
    const Reply reply = call(name, json_args("{}"));
    ASSERT_FALSE(reply.answer.ok());
    EXPECT_EQ(reply.answer.message(), "Command " + std::string(name) + " not found");
  }
}

// A command without arguments takes any payload, a raw-bytes body included.
TEST(DispatcherTest, CommandWithoutArgumentsRunsWhateverThePayload) {
  // Elements of an initializer list are const, so the loop variable is a copy; that copy is what
  // gets moved into call.
  for (auto args : {json_args(R"({"x": 1})"), json_args("[1, 2]"), json_args("\"text\""),
                    json_args("null"), bytes_args()}) {
    const Reply reply = call("running_game_ids", std::move(args));
    ASSERT_TRUE(reply.answer.ok()) << reply.answer.message();
    EXPECT_EQ(reply.answer.value(), "[]");  // no game runs in this test
  }
}

}  // namespace
