/*
 * Runs zl::commands::with_args on parsed JSON payloads and checks what reaches its callback. Each
 * test turns a JSON text into InvokeArgs with json_args, pairs it with a command name in a Call,
 * and lists one decoder per callback parameter in the same order. The callbacks move or copy their
 * parameters into locals of the test, so the assertions after the call can look at both the answer
 * and the decoded values.
 */
#include "commands/argument_decoders.hpp"

#include <gtest/gtest.h>

#include <array>

#include "model/json_parse.hpp"

namespace {

using zl::commands::Call;
using zl::commands::OptionalJsonArg;
using zl::commands::OptionalTextArg;
using zl::commands::TextArg;
using zl::commands::U32Arg;
using zl::commands::U64Arg;

zl::InvokeArgs json_args(std::string_view text) {
  auto parsed = zl::json::parse_argument(text);
  // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void. A
  // text that does not parse is recorded as a failure and the test goes on with a default Value.
  EXPECT_TRUE(parsed.ok()) << text;
  return zl::InvokeArgs{.raw_bytes = false, .value = parsed ? parsed.value() : zl::json::Value()};
}

struct OptionalTextCase {
  std::string_view payload;
  std::optional<std::string> root;
};

// What install_target's body receives: absent and null are none, "" is
// present and empty, texts are untrimmed, extra keys are ignored.
TEST(ArgumentDecodersTest, TextAndOptionalTextReachTheBodyAsSent) {
  // The backslash pair inside the raw string is a JSON escape, the one in the plain literal a C++
  // escape; both stand for a single backslash.
  const std::array cases{
      OptionalTextCase{R"({"gameId": " a "})", std::nullopt},
      OptionalTextCase{R"({"gameId": " a ", "root": null})", std::nullopt},
      OptionalTextCase{R"({"gameId": " a ", "root": ""})", std::string()},
      OptionalTextCase{R"({"gameId": " a ", "root": "D:\\Games", "x": 1})",
                       std::string("D:\\Games")},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.payload);
    const auto args = json_args(row.payload);
    std::string seen_id;
    // Starts with a value, so the rows that expect none pass only if the callback really assigned
    // it.
    std::optional<std::string> seen_root = "unset";
    auto answer = zl::commands::with_args(
        Call{"install_target", args},
        [&](std::string id, std::optional<std::string> root) {
          seen_id = std::move(id);
          seen_root = std::move(root);
          return zl::commands::answer_null();
        },
        TextArg{"gameId"}, OptionalTextArg{"root"});
    ASSERT_TRUE(answer.ok()) << answer.message();
    EXPECT_EQ(seen_id, " a ");
    EXPECT_EQ(seen_root, row.root);
  }
}

TEST(ArgumentDecodersTest, NumbersKeepTheirFullRange) {
  // The largest u64 and u32. A reader that went through a double could not keep the first, since
  // doubles are exact only up to 2^53.
  const auto args = json_args(R"({"a": 18446744073709551615, "b": 4294967295})");
  std::uint64_t a = 0;
  std::uint32_t b = 0;
  auto answer = zl::commands::with_args(
      Call{"c", args},
      [&](std::uint64_t x, std::uint32_t y) {
        a = x;
        b = y;
        return zl::commands::answer_null();
      },
      U64Arg{"a"}, U32Arg{"b"});
  ASSERT_TRUE(answer.ok()) << answer.message();
  EXPECT_EQ(a, 18446744073709551615ull);
  EXPECT_EQ(b, 4294967295u);
}

TEST(ArgumentDecodersTest, OptionalJsonTakesAnyValueAndNullAsNone) {
  const auto args = json_args(R"({"method": "GET", "body": {"k": [1, "x"]}})");
  std::optional<zl::json::Value> body;
  auto answer = zl::commands::with_args(
      Call{"creator_request", args},
      [&](std::string, std::optional<zl::json::Value> value) {
        body = std::move(value);
        return zl::commands::answer_null();
      },
      TextArg{"method"}, OptionalJsonArg{"body"});
  ASSERT_TRUE(answer.ok());
  ASSERT_TRUE(body.has_value());
  EXPECT_EQ(zl::json::to_compact(*body), R"({"k":[1,"x"]})");

  const auto null_body = json_args(R"({"method": "GET", "body": null})");
  // Filled again before the second call, so the final check proves that null was handed over as
  // none and not that the callback was skipped.
  body = zl::json::Value(1);
  answer = zl::commands::with_args(
      Call{"creator_request", null_body},
      [&](std::string, std::optional<zl::json::Value> value) {
        body = std::move(value);
        return zl::commands::answer_null();
      },
      TextArg{"method"}, OptionalJsonArg{"body"});
  ASSERT_TRUE(answer.ok());
  EXPECT_FALSE(body.has_value());
}

// The first failing argument ends decoding: later ones are not looked at
// and the body does not run.
TEST(ArgumentDecodersTest, FirstFailureStopsDecodingAndTheBody) {
  // Both arguments would fail, `a` as absent and `b` as a string, so the message naming `a` shows
  // which one was decoded first.
  const auto args = json_args(R"({"b": "x"})");
  bool ran = false;
  auto answer = zl::commands::with_args(
      Call{"cmd", args},
      [&](std::uint64_t, std::uint64_t) {
        ran = true;
        return zl::commands::answer_null();
      },
      U64Arg{"a"}, U64Arg{"b"});
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.message(),
            "invalid args `a` for command `cmd`: command cmd missing required key a");
  EXPECT_FALSE(ran);
}

}  // namespace
