// Sentences that repeat an outside value give it back cut and with its
// control characters escaped: no NUL or ESC, no line break, no 100 KB
// sentence. The health check answers only for the id the record names.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "commands/live_config.hpp"
#include "creator_api/request_path.hpp"
#include "install_manager/game_health.hpp"
#include "install_manager/library_fixture.hpp"
#include "keystrokes/key_table.hpp"

namespace zl::games {
namespace {

using namespace std::string_literals;

// Brings the library helpers default_library, install and record, which the health test needs to
// put a real record on disk.
class EchoedValuesTest : public install::test_support::LibraryTest {};

// Turns answers of different Result types into one string type, so a single table can hold all the
// calls. A success becomes "", which equals none of the expected sentences, so a bad value that
// was accepted fails the comparison.
template <typename T>
std::string message_of(const Result<T>& answer) {
  return answer ? std::string() : answer.message();
}

TEST_F(EchoedValuesTest, a_value_is_cut_and_escaped_in_every_sentence) {
  struct Value {
    std::string text;
    std::string shown;
  };
  const std::array values{
      Value{"a\0b"s, "a\\u{0}b"},
      Value{"a\x1b[2Jb", "a\\u{1b}[2Jb"},
      Value{"GET\r\nX: y", "GET\\r\\nX: y"},
      Value{std::string(100'000, 'v'), std::string(200, 'v') + "\u2026"},
  };
  struct Command {
    const char* name;
    std::function<std::string(const std::string&)> call;
    std::string before;
    std::string after;
  };
  const std::array commands{
      Command{"check_game_health",
              [](const std::string& v) { return message_of(install::check_game_health(v)); }, "",
              " is not installed"},
      Command{"read_log_file", [](const std::string& v) { return message_of(read_log_file(v)); },
              "unknown log file: ", ""},
      Command{"creator_request path",
              [](const std::string& v) { return message_of(creator::split_request_path(v)); },
              "bad path: ", ""},
      Command{"press_keys",
              [](const std::string& v) { return message_of(keys::scan_code_for_key(v)); },
              "unknown key: ", ""},
  };
  for (const Command& command : commands) {
    for (const Value& value : values) {
      SCOPED_TRACE(std::string(command.name) + " with " + value.shown.substr(0, 20));
      const std::string sentence = command.call(value.text);
      // The path check has a length limit of its own that answers without repeating the value, so
      // the long text never reaches the "bad path" sentence.
      if (command.before == "bad path: " && value.text.size() > 512) {
        EXPECT_EQ(sentence, "path too long");
        continue;
      }
      EXPECT_EQ(sentence, command.before + value.shown + command.after);
    }
  }
}

TEST_F(EchoedValuesTest, health_of_an_id_whose_folder_holds_another_game_is_not_installed) {
  const auto folder = default_library() / "ab";
  install(folder, record("ab", folder));
  // First proves that the record is found under its own id. The id `a.b` leads to the same folder,
  // but the record there names `ab`, so it must not be reported as installed.
  ASSERT_TRUE(install::check_game_health("ab").ok());
  const auto other = install::check_game_health("a.b");
  ASSERT_FALSE(other.ok());
  EXPECT_EQ(other.message(), "a.b is not installed");
}

}  // namespace
}  // namespace zl::games
