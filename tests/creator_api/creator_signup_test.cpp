/*
 * Checks the sign-up call, creator_apply, from raw form fields to the JSON body that the backend
 * receives. The fields are trimmed and measured first, then the application key is taken from the
 * held connection, and only then is a request sent. Each refusal is a fixed sentence, and the
 * order of these steps decides which one a caller sees.
 */
#include "creator_api/creator_signup.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "creator_fixture.hpp"

namespace {

class CreatorSignupTest : public zl::test::CreatorFixture {
 protected:
  // Folds both outcomes into one string, so a table row can expect either a body or an error.
  // Reading back() relies on a successful call having left a request in the backend's record; it
  // must not be reached after a refusal.
  std::string apply(const std::string& phone, const std::string& handle,
                    std::optional<std::string> full_name = std::nullopt) {
    auto response = zl::creator::creator_apply(backend(), phone, handle, full_name);
    if (!response.ok()) return "error: " + response.message();
    return backend_.requests().back().body;
  }
};

TEST_F(CreatorSignupTest, PostsTheApplicationWithTheStoredKeyAndAnEmptySession) {
  // The held session is not empty, so the empty X-Session-Token expected below shows that sign-up
  // leaves it out and takes just the key from the connection.
  hold_connection("+4915112345678", "session-1", "app-key-3");
  // Outer blanks go first, then all leading at signs: " @@name " becomes "@@name" and then "name".
  auto response = zl::creator::creator_apply(backend(), " 0151 ", " @@name ", "  Ada Lovelace ");
  ASSERT_TRUE(response.ok()) << response.message();
  EXPECT_EQ(zl::creator_response_json(response.value()), R"({"status":200,"body":{}})");
  const auto requests = backend_.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, "/api/signup/apply.php");
  EXPECT_EQ(requests[0].body,
            R"({"full_name":"Ada Lovelace","phone":"0151","tiktok_username":"name"})");
  EXPECT_EQ(requests[0].header("X-API-Key"), "app-key-3");
  // Presence is checked apart from the value, so that a missing header cannot pass for an empty
  // one.
  ASSERT_TRUE(requests[0].has_header("X-Session-Token"));
  EXPECT_EQ(requests[0].header("X-Session-Token"), "");
  EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
}

TEST_F(CreatorSignupTest, FieldRulesAndTheFullName) {
  hold_connection("+4915112345678", "s", "k");
  // 150 characters of two bytes each: the first 120 characters are sent.
  std::string long_name;
  // The name is 300 bytes long. The cut counts characters, so 120 of them are 240 bytes, which is
  // the substr length expected below; a cut at 120 bytes would keep only 60.
  for (int i = 0; i < 150; ++i) long_name += "\xc3\xa9";
  struct Case {
    const char* name;
    std::string phone;
    std::string handle;
    std::optional<std::string> full_name;
    std::string expected;
  };
  // Both limits are inclusive: 32 and 64 bytes pass, 33 and 65 do not. Blanks are trimmed before
  // the at signs are removed and not again after, which is why "@ h" keeps its space. A blank full
  // name is left out of the body, just like a null one.
  const std::array cases{
      Case{"null full name", "1", "h", std::nullopt, R"({"phone":"1","tiktok_username":"h"})"},
      Case{"blank full name", "1", "h", " \t ", R"({"phone":"1","tiktok_username":"h"})"},
      Case{"long full name", "1", "h", long_name,
           R"({"full_name":")" + long_name.substr(0, 240) +
               R"(","phone":"1","tiktok_username":"h"})"},
      Case{"space after the at signs stays", "1", "@ h", std::nullopt,
           R"({"phone":"1","tiktok_username":" h"})"},
      Case{"phone not held to the phone rule", "call me", "h", std::nullopt,
           R"({"phone":"call me","tiktok_username":"h"})"},
      Case{"32-byte phone, 64-byte handle", std::string(32, '1'), std::string(64, 'h'),
           std::nullopt,
           R"({"phone":")" + std::string(32, '1') + R"(","tiktok_username":")" +
               std::string(64, 'h') + R"("})"},
      Case{"only at signs", "1", "@@@", std::nullopt,
           "error: a phone number and a TikTok handle are both needed"},
      Case{"blank phone", " ", "h", std::nullopt,
           "error: a phone number and a TikTok handle are both needed"},
      Case{"33-byte phone", std::string(33, '1'), "h", std::nullopt,
           "error: that is longer than either field can be"},
      Case{"65-byte handle", "1", "@" + std::string(65, 'h'), std::nullopt,
           "error: that is longer than either field can be"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(apply(row.phone, row.handle, row.full_name), row.expected);
  }
}

TEST_F(CreatorSignupTest, NeedsAnApplicationKey) {
  EXPECT_EQ(apply("1", "h"), "error: this launcher has no application key yet");
  // A connection without a key is refused in the same words as having no connection.
  hold_connection("+4915112345678", "s", std::nullopt);
  EXPECT_EQ(apply("1", "h"), "error: this launcher has no application key yet");
  // The field rules come first.
  EXPECT_EQ(apply("", "h"), "error: a phone number and a TikTok handle are both needed");
  EXPECT_TRUE(backend_.requests().empty());
}

}  // namespace
