// The library command wrappers as the page calls them: decoding, log lines
// around the bodies, and answers.
#include <chrono>
#include <future>
#include <memory>
#include <sstream>

#include "commands/dispatcher.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/library_fixture.hpp"
#include "model/json_parse.hpp"
#include "platform/mounted_volumes.fake.hpp"
#include "platform/seam.hpp"

namespace zl::commands {
namespace {

namespace fs = std::filesystem;

// Sends commands through the real dispatcher and checks both the answer and what the log files
// hold afterwards. Pause and cancel marks live outside the fixture, so a test that sets one has to
// clear it again.
class LibraryCommandsTest : public install::test_support::LibraryTest {
 protected:
  // Runs a command and gives its answer: an inline one's at once, a task's
  // when the task ends.
  static Answer call(std::string_view command, std::string_view args_json) {
    auto parsed = json::parse_argument(args_json);
    EXPECT_TRUE(parsed.ok()) << args_json;
    // The promise is shared because the callback may outlive this call: after a timeout the test
    // goes on while the task still holds its copy and may answer later.
    auto answer = std::make_shared<std::promise<Answer>>();
    auto arrives = answer->get_future();
    dispatch(Invocation{
        .command = std::string(command),
        .args = InvokeArgs{.raw_bytes = false, .value = parsed ? *parsed : json::Value()},
        .app = {},
        .respond = [answer](Answer a) { answer->set_value(std::move(a)); }});
    const bool answered = arrives.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    EXPECT_TRUE(answered) << command << " did not answer";
    // get() would block without limit on an answer that never came, so it is called only once the
    // wait has seen one; otherwise a failed answer stands in.
    return answered ? arrives.get() : fail("no answer");
  }
  std::size_t count_lines(const std::string& log, const std::string& message) const {
    // Builds the line for time 0 with the real log writer and cuts off its first 8 characters,
    // {"ts":0, so the rest matches whatever time was logged and has the writer's own escaping.
    const std::string needle = core::log_line(0, message).substr(std::string(R"({"ts":0,)").size());
    const std::string text = log_text(log);
    std::size_t count = 0;
    for (auto pos = text.find(needle); pos != std::string::npos; pos = text.find(needle, pos + 1))
      ++count;
    return count;
  }
};

TEST_F(LibraryCommandsTest, pause_resume_and_cancel_steer_the_marks) {
  EXPECT_EQ(call("pause_install", R"({"gameId":"abc"})").value(), "null");
  // The second pause logs another line but adds no second mark, so the single resume below is
  // enough to clear it.
  EXPECT_EQ(call("pause_install", R"({"gameId":"abc"})").value(), "null");
  EXPECT_EQ(count_lines("games.log", "pause requested: abc"), 2u);
  EXPECT_TRUE(install::is_paused("abc"));
  EXPECT_EQ(call("resume_install", R"({"gameId":"abc"})").value(), "null");
  EXPECT_EQ(count_lines("games.log", "resume requested: abc"), 1u);
  EXPECT_FALSE(install::is_paused("abc"));  // one mark, one removal

  EXPECT_EQ(call("cancel_install", R"({"gameId":"abc"})").value(), "null");
  EXPECT_TRUE(install::is_cancelled("abc"));
  // Nothing else in this test takes the cancel mark away, and a mark left behind could meet a
  // later test that uses the same id.
  install::unmark_cancelled("abc");
  // The cancel command leaves no line of its own in games.log, unlike pause and resume.
  EXPECT_EQ(log_text("games.log").find("cancel"), std::string::npos);
}

TEST_F(LibraryCommandsTest, failed_decoding_runs_no_body_and_logs_nothing) {
  struct Row {
    std::string command;
    std::string args;
    std::string error;
  };
  // A missing key, a value of the wrong type, and a second key missing after a good first one:
  // each error names the argument that failed.
  const std::vector<Row> rows{
      {"pause_install", "{}",
       "invalid args `gameId` for command `pause_install`: command pause_install missing required "
       "key gameId"},
      {"uninstall_game", R"({"gameId":7})",
       "invalid args `gameId` for command `uninstall_game`: invalid type: integer `7`, expected a "
       "string"},
      {"move_installed_game", R"({"gameId":"g"})",
       "invalid args `destination` for command `move_installed_game`: command move_installed_game "
       "missing "
       "required key destination"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.command);
    EXPECT_EQ(call(row.command, row.args).message(), row.error);
  }
  // The files must not exist at all, which is stricter than finding no matching line and shows
  // that decoding comes before the logging.
  EXPECT_FALSE(fs::exists(core::logs_dir() / "games.log"));
  EXPECT_FALSE(fs::exists(core::logs_dir() / "updater.log"));
}

TEST_F(LibraryCommandsTest, log_lines_come_before_bodies_that_then_fail) {
  EXPECT_EQ(call("uninstall_game", R"({"gameId":"!!!"})").message(), "That game id is not valid.");
  EXPECT_EQ(count_lines("updater.log", "uninstall: !!!"), 1u);
  EXPECT_EQ(call("set_library_path", R"({"path":"  "})").message(),
            "Choose a folder for the library.");
  // One space belongs to the arrow and two are the path itself: the log gets the path as it was
  // sent, while the answer treats it as no folder chosen. The move line below keeps its outer
  // spaces in the same way.
  EXPECT_EQ(count_lines("updater.log", "library ->   "), 1u);
  EXPECT_EQ(call("move_installed_game", R"({"gameId":"g","destination":" /x "})").message(),
            "That game is not installed.");
  EXPECT_EQ(count_lines("updater.log", "move g ->  /x "), 1u);
}

// A 16 MiB value makes neither a 16 MiB answer nor a 16 MiB log line: what
// is repeated is cut to 200 characters, and sentences escape its controls.
TEST_F(LibraryCommandsTest, hostile_lengths_and_characters_are_cut_and_escaped) {
  const std::string huge(16 << 20, 'a');
  write_text(home_.path() / "a-file", "x");
  // The path leads through a regular file, so no folder can be made there and set_library_path has
  // to fail. It also carries an escape character and a newline for the error sentence to deal
  // with.
  const std::string under_file = (home_.path() / "a-file").string() + "/\x1b[2J\n" + huge;
  // One argument object serves the whole list of commands; each picks out the keys it knows.
  const std::string args = json::to_compact(json::Object{{"gameId", json::Value(huge)},
                                                         {"path", json::Value(under_file)},
                                                         {"destination", json::Value(under_file)}});
  std::vector<Answer> answers;
  for (const char* command : {"set_library_path", "move_installed_game", "uninstall_game",
                              "pause_install", "resume_install", "launch_game", "stop_game"}) {
    SCOPED_TRACE(command);
    const Answer answer = call(command, args);
    // Some of these commands succeed, as pausing an unknown id does, so the limits on the message
    // apply just to those that fail.
    if (!answer.ok()) {
      EXPECT_LT(answer.message().size(), 1000u) << answer.message().substr(0, 300);
      EXPECT_EQ(answer.message().find('\n'), std::string::npos);
      EXPECT_EQ(answer.message().find('\x1b'), std::string::npos);
    }
  }
  install::unmark_paused(huge);
  for (const char* log : {"updater.log", "games.log"}) {
    std::istringstream lines(log_text(log));
    for (std::string line; std::getline(lines, line);) {
      // The log limit is wider than the one for answers, since a line also holds its JSON frame
      // and may repeat more than one cut value.
      EXPECT_LT(line.size(), 2000u) << log << ": " << line.substr(0, 300);
    }
  }
  const std::string name_too(16 << 20, 'n');
  std::optional<Answer> unknown;
  // The callback writes to a local variable, which works because an unknown command is answered
  // before dispatch returns; the assertion below depends on that too.
  dispatch(Invocation{.command = name_too,
                      .args = InvokeArgs{.raw_bytes = false, .value = json::Value()},
                      .app = {},
                      .respond = [&unknown](Answer a) { unknown = std::move(a); }});
  ASSERT_TRUE(unknown.has_value());
  // The ellipsis comes on top of the 200 characters kept, and an untouched name would have been
  // 16,777,216 characters long.
  EXPECT_EQ(unknown->message(), "Command " + std::string(200, 'n') + "\u2026 not found");
}

TEST_F(LibraryCommandsTest, health_logs_only_a_damaged_game) {
  install(default_library() / "ok", record("ok", default_library() / "ok"));
  // The false leaves game.sh out of the folder, which is the damage the health check reports
  // below.
  install(default_library() / "bad", record("bad", default_library() / "bad"), false);
  EXPECT_TRUE(call("check_game_health", R"({"gameId":"ok"})")
                  .value()
                  .starts_with(R"({"id":"ok","ok":true,)"));
  EXPECT_EQ(call("check_game_health", R"({"gameId":"nope"})").message(), "nope is not installed");
  // Checked before the damaged game is asked about, because that call creates the file. Neither a
  // healthy game nor an unknown id may write to it.
  EXPECT_FALSE(fs::exists(core::logs_dir() / "updater.log"));
  const auto damaged = call("check_game_health", R"({"gameId":"bad"})");
  ASSERT_TRUE(damaged.ok());
  EXPECT_NE(damaged->find(R"("detail":"executable game.sh is missing")"), std::string::npos);
  EXPECT_EQ(count_lines("updater.log", "repair: bad damaged \u2014 executable game.sh is missing"),
            1u);
}

TEST_F(LibraryCommandsTest, clear_cache_logs_the_bytes_even_when_nothing_was_freed) {
  // The answer is the bare JSON number of bytes freed, and zero counts as a success that is still
  // logged.
  EXPECT_EQ(call("clear_install_cache", "{}").value(), "0");
  EXPECT_EQ(count_lines("updater.log", "repair: cleared 0 bytes of install cache"), 1u);
}

TEST_F(LibraryCommandsTest, install_target_treats_absent_and_null_root_alike) {
  // The expected path goes through the JSON writer, so it is quoted and escaped just as the answer
  // is.
  const std::string expected =
      json::to_compact(json::Value((default_library() / "MyGame").string()));
  for (const std::string args : {R"({"gameId":"My Game!"})", R"({"gameId":"My Game!","root":null})",
                                 R"({"gameId":"My Game!","root":""})"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(call("install_target", args).value(), expected);
  }
  // A root that is given replaces the library folder, while the game's folder name is made in the
  // same way: "My Game!" becomes MyGame.
  EXPECT_EQ(call("install_target", R"({"gameId":"My Game!","root":"/mnt/d"})").value(),
            R"("/mnt/d/MyGame")");
}

TEST_F(LibraryCommandsTest, listing_location_and_drives_answer_json) {
  EXPECT_EQ(call("list_installed_games", "{}").value(), "[]");
  install(default_library() / "g1", record("g1", default_library() / "g1", 42));
  // The whole text is compared, so the order of the fields counts, and installed_at stays a string
  // while size_on_disk is a number. The 42 is the size given to the record, not one measured on
  // disk.
  EXPECT_EQ(
      call("list_installed_games", "{}").value(),
      R"([{"id":"g1","name":"Game g1","version":"1.0.0","executable":"game.sh","install_path":")" +
          (default_library() / "g1").string() +
          R"(","size_on_disk":42,"installed_at":"1700000000"}])");
  EXPECT_EQ(call("get_library_path", "{}").value(),
            json::to_compact(json::Value(default_library().string())));
  const fs::path chosen = home_.path() / "chosen";
  EXPECT_EQ(
      call("set_library_path", json::to_compact(json::Object{{"path", chosen.string()}})).value(),
      json::to_compact(json::Value(chosen.string())));
  // The empty fake table keeps the drives of the machine running the test out of the answer. It is
  // declared before the override, so it is still alive when the override is undone.
  platform::FakeVolumeTable volumes;
  platform::ScopedOverride<platform::VolumeTable> no_real_drives(volumes);
  EXPECT_EQ(call("list_drives", "{}").value(), "[]");
}

}  // namespace
}  // namespace zl::commands
