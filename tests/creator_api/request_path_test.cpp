/*
 * Checks the steps that turn a caller's path, query and JSON body into a creator request.
 * split_request_path takes the text apart and admits only known parameters, check_request_body
 * keeps callers from setting identity members, attach_creator_phone adds the phone itself, and
 * build_creator_url joins and encodes the result. The phone is added after the checks' concern, so
 * a caller cannot supply one of its own at the top level of the body.
 */
#include "creator_api/request_path.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "creator_api/creator_phone.hpp"
#include "creator_api/creator_url.hpp"
#include "creator_api/request_body.hpp"
#include "model/json_parse.hpp"

namespace {

// The split written back as "path|k=v|k=v", or the error sentence.
std::string split(const std::string& text) {
  auto result = zl::creator::split_request_path(text);
  if (!result.ok()) return "error: " + result.message();
  std::string out = result->path;
  // Pairs are written in the order they are held, and repeated keys are not merged, so the
  // expected text also pins order and duplicates.
  for (const auto& pair : result->query) out += "|" + pair.key + "=" + pair.value;
  return out;
}

TEST(RequestPathTest, PathAndQueryRules) {
  struct Case {
    std::string input;
    std::string expected;
  };
  // A path error quotes only what stands before the question mark. Empty pieces between ampersands
  // are skipped, but a piece without an equals sign is an error. The first equals sign splits a
  // pair, so "limit=1=2" has the value "1=2", which is refused. Values are not decoded: "%2B"
  // fails because of its percent sign. A value may have 24 characters but not 25, and a whole text
  // 512 but not 513.
  const std::array cases{
      Case{"/creators/stats.php", "/creators/stats.php"},
      Case{"/creators/stats.php?", "/creators/stats.php"},
      Case{"/n.php?limit=30&&peek=1&", "/n.php|limit=30|peek=1"},
      Case{"/n.php?limit=1&limit=2", "/n.php|limit=1|limit=2"},
      Case{"/n.php?lang=es-419&nudge=pt_BR", "/n.php|lang=es-419|nudge=pt_BR"},
      Case{"/n.php?lang=" + std::string(24, 'a'), "/n.php|lang=" + std::string(24, 'a')},
      Case{"", "error: bad path: "},
      Case{"creators/stats.php", "error: bad path: creators/stats.php"},
      Case{"/creators//stats.php", "error: bad path: /creators//stats.php"},
      Case{"/../creators/stats.php", "error: bad path: /../creators/stats.php"},
      Case{"/a..b.php?limit=1", "error: bad path: /a..b.php"},
      Case{"?limit=1", "error: bad path: "},
      Case{"/n.php?limit", "error: bad query"},
      Case{"/n.php?x=1", "error: bad query parameter: x"},
      Case{"/n.php?LIMIT=1", "error: bad query parameter: LIMIT"},
      Case{"/n.php?=1", "error: bad query parameter: "},
      Case{"/n.php?lang=", "error: bad query value for lang"},
      Case{"/n.php?lang=" + std::string(25, 'a'), "error: bad query value for lang"},
      Case{"/n.php?limit=1=2", "error: bad query value for limit"},
      Case{"/n.php?limit=1?2", "error: bad query value for limit"},
      Case{"/n.php?peek=%2B", "error: bad query value for peek"},
      Case{"/n.php?peek=a b", "error: bad query value for peek"},
      Case{"/n.php?limit=1&x", "error: bad query"},
      // The length rule comes before every other one.
      Case{"x" + std::string(512, 'a'), "error: path too long"},
      Case{"/" + std::string(511, 'a'), "/" + std::string(511, 'a')},
  };
  for (const auto& row : cases) {
    // Cut to 60 characters so that the rows of about 512 bytes do not flood a failure message.
    SCOPED_TRACE(row.input.substr(0, 60));
    EXPECT_EQ(split(row.input), row.expected);
  }
}

TEST(RequestBodyTest, OnlyObjectsWithoutIdentityMembers) {
  struct Case {
    const char* body;
    const char* error;  // nullptr: accepted
  };
  // Only top-level names count, and in exact case: a phone inside "data" and a "Phone" both pass.
  // Presence is enough for a refusal, even with a null value. With two forbidden members, the one
  // named does not follow their order in the text: "phone" is reported although "key" comes first.
  const std::array cases{
      Case{"{}", nullptr},
      Case{R"({"data":{"phone":"+1"}})", nullptr},
      Case{R"({"Phone":"x","note":"hi"})", nullptr},
      Case{"[]", "a request body must be a JSON object"},
      Case{R"("text")", "a request body must be a JSON object"},
      Case{"3", "a request body must be a JSON object"},
      Case{R"({"key":"k","phone":"p"})", "a request may not set phone"},
      Case{R"({"sessionToken":"t","key":"k"})", "a request may not set key"},
      Case{R"({"session_token":"t"})", "a request may not set session_token"},
      Case{R"({"sessionToken":null})", "a request may not set sessionToken"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.body);
    auto body = zl::json::parse_argument(row.body);
    ASSERT_TRUE(body.ok());
    auto checked = zl::creator::check_request_body(body.value());
    if (row.error == nullptr) {
      EXPECT_TRUE(checked.ok()) << checked.message();
    } else {
      ASSERT_FALSE(checked.ok());
      EXPECT_EQ(checked.message(), row.error);
    }
  }
}

TEST(CreatorPhoneTest, PhoneGoesIntoTheBodyOrTheQuery) {
  struct Case {
    const char* name;
    const char* method;
    const char* body;  // nullptr: none
    const char* url;
    const char* body_after;  // nullptr: none
  };
  // Only a GET without a body gets the phone in its query. Any body present, even "{}" on a GET,
  // receives it instead, and a POST without one is given a new object.
  const std::array cases{
      Case{"GET without body: query pair", "GET", nullptr, "B/api/n.php?limit=30&phone=%2B4912345",
           nullptr},
      Case{"POST without body: a body of its own", "POST", nullptr, "B/api/n.php?limit=30",
           R"({"phone":"+4912345"})"},
      Case{"POST with body: added", "POST", R"({"item":3})", "B/api/n.php?limit=30",
           R"({"item":3,"phone":"+4912345"})"},
      Case{"GET with body: into the body", "GET", "{}", "B/api/n.php?limit=30",
           R"({"phone":"+4912345"})"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    std::vector<zl::creator::QueryPair> query{{"limit", "30"}};
    std::optional<zl::json::Value> body;
    if (row.body != nullptr) body = zl::json::parse_argument(row.body).value();
    // Works in place on query and body, so both are checked afterwards: the one that was not
    // chosen must be unchanged.
    zl::creator::attach_creator_phone(row.method, query, body, "+4912345");
    EXPECT_EQ(zl::creator::build_creator_url("B", "/n.php", query), row.url);
    if (row.body_after == nullptr) {
      EXPECT_FALSE(body.has_value());
    } else {
      ASSERT_TRUE(body.has_value());
      EXPECT_EQ(zl::json::to_compact(*body), row.body_after);
    }
  }
}

TEST(CreatorPhoneTest, PercentEncodingKeepsOnlyAsciiLettersAndDigits) {
  // Even "-" and "_" are encoded, and a space becomes %20. The plus must be encoded, since many
  // servers read a bare one in a query as a space.
  EXPECT_EQ(zl::creator::percent_encode("+49 a-Z_9"), "%2B49%20a%2DZ%5F9");
  // Encoding goes byte by byte, so one two-byte UTF-8 character gives two escapes.
  EXPECT_EQ(zl::creator::percent_encode("\xc3\xa9"), "%C3%A9");
  // The "/api" part is put in between base and path, and an empty query leaves no question mark
  // behind.
  EXPECT_EQ(zl::creator::build_creator_url("https://h", "/links/me.php", {}),
            "https://h/api/links/me.php");
}

}  // namespace
