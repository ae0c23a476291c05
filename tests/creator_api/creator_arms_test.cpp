/*
 * Calls the command arms as the page would and compares their text: a record's JSON on success,
 * the plain sentence on failure. The arms take no backend argument, so the rows keep to calls that
 * are answered or refused before any request is needed. The connection they read is process-wide
 * state, which the fixture empties around each test.
 */
#include "commands/creator_arms.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "creator_fixture.hpp"

namespace {

class CreatorArmsTest : public zl::test::CreatorFixture {};

constexpr const char* kAllFalse =
    R"({"connected":false,"has_key":false,"key_error":null,"not_agency":false})";

// The arms answer the records' JSON, and refusals that need no network
// reach the page as their sentence.
TEST_F(CreatorArmsTest, ArmsAnswerTheRecordsOrTheSentence) {
  struct Case {
    const char* name;
    zl::commands::Answer answer;
    const char* expected;  // "error: ..." for a failure
  };
  // The arms run here, in row order, while the array is built; the loop below only compares. The
  // connect row fails on its phone and stores nothing, so the later rows still find no connection.
  const std::array cases{
      Case{"status without connection", zl::commands::creator_status(), kAllFalse},
      Case{"disconnect", zl::commands::creator_disconnect(), kAllFalse},
      Case{"set language", zl::commands::creator_set_language("xx"), "null"},
      Case{"connect with a bad phone", zl::commands::creator_connect("12", "tok"),
           "error: that is not a phone number this app can use"},
      Case{"request off the list", zl::commands::creator_request("GET", "/x.php", std::nullopt),
           "error: GET /x.php is not a route this app may call"},
      Case{"request without connection",
           zl::commands::creator_request("GET", "/links/me.php", std::nullopt),
           "error: not connected"},
      Case{"apply without key", zl::commands::creator_apply("1", "h", std::nullopt),
           "error: this launcher has no application key yet"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const std::string got = row.answer.ok() ? row.answer.value() : "error: " + row.answer.message();
    EXPECT_EQ(got, row.expected);
  }
}

TEST_F(CreatorArmsTest, StatusShowsTheHeldConnection) {
  hold_connection("+4915112345678", "tok", std::nullopt);
  auto answer = zl::commands::creator_status();
  ASSERT_TRUE(answer.ok());
  // The key_error text is the one hold_connection fills in when it is given no key.
  EXPECT_EQ(
      answer.value(),
      R"j({"connected":true,"has_key":false,"key_error":"no application key (200)","not_agency":false})j");
}

}  // namespace
