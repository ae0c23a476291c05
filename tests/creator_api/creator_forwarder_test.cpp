/*
 * Sends page requests through creator_request and compares what reaches the fake backend, or the
 * refusal. A request passes the rules on route, query and body first, then the held connection
 * supplies the two credential headers and the phone. The phone goes into the query when there is
 * no body on a GET, and into the JSON body otherwise; the catalog route gets none. Each test
 * starts with a connection that has a key, so a refusal comes from the rules unless the test
 * changes that connection itself.
 */
#include "creator_api/creator_forwarder.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "creator_api/creator_routes.hpp"
#include "creator_fixture.hpp"
#include "model/json_parse.hpp"

namespace {

using zl::test::BackendReply;

constexpr const char* kPhone = "+4915112345678";

class CreatorForwarderTest : public zl::test::CreatorFixture {
 protected:
  // The base SetUp must run first, since it clears the connection that is stored right after it.
  void SetUp() override {
    CreatorFixture::SetUp();
    hold_connection(kPhone, "session-9", "app-key-9");
  }
  zl::Result<zl::CreatorResponse> forward(const std::string& method, const std::string& path,
                                          const char* body = nullptr) {
    std::optional<zl::json::Value> value;
    // No body and an empty object are different inputs: nullptr leaves the optional empty, while
    // "{}" passes an object.
    if (body != nullptr) value = zl::json::parse_argument(body).value();
    return zl::creator::creator_request(backend(), method, path, std::move(value));
  }
};

// One table row, either sent or refused. A non-null error marks a refusal, and the sent_ fields
// and target are then unused.
struct Row {
  const char* method;
  std::string path;
  const char* body;  // nullptr: none
  // What reaches the backend, or the refusal.
  const char* sent_method;
  std::string target;
  const char* sent_body;
  const char* error;
};

Row sent(const char* method, std::string path, const char* body, const char* sent_method,
         std::string target, const char* sent_body) {
  return {method, std::move(path), body, sent_method, std::move(target), sent_body, nullptr};
}
Row refused(const char* method, std::string path, const char* body, const char* error) {
  return {method, std::move(path), body, nullptr, "", nullptr, error};
}

TEST_F(CreatorForwarderTest, AllowListQueryAndBodyRules) {
  // One byte over the limit: the braces, name and quotes take 8 bytes, so 262144 - 7 + 8 = 262145.
  const std::string over_limit = "{\"v\":\"" + std::string(256 * 1024 - 7, 'a') + "\"}";
  // Methods match in any case and are sent in capitals, but paths must match exactly. An empty
  // query loses its question mark. Bodies go out with their names sorted, so "item" follows "data"
  // whatever the input order, and only a top-level phone is added; the nested one is kept. A GET
  // that has a body carries the phone there and not in the query, and the catalog's "{}" stays as
  // it is.
  const std::array rows{
      sent("GET", "/notifications/list.php?limit=30&lang=en", nullptr, "GET",
           "/api/notifications/list.php?limit=30&lang=en&phone=%2B4915112345678", ""),
      sent("get", "/creators/stats.php?", nullptr, "GET",
           "/api/creators/stats.php?phone=%2B4915112345678", ""),
      sent("Get", "/points/catalog.php?lang=ar", nullptr, "GET", "/api/points/catalog.php?lang=ar",
           ""),
      sent("GET", "/points/catalog.php", "{}", "GET", "/api/points/catalog.php", "{}"),
      sent("POST", "/points/sync.php", nullptr, "POST", "/api/points/sync.php",
           R"({"phone":"+4915112345678"})"),
      sent("post", "/points/redeem.php", R"({"item":"x","data":{"phone":"kept"}})", "POST",
           "/api/points/redeem.php",
           R"({"data":{"phone":"kept"},"item":"x","phone":"+4915112345678"})"),
      sent("GET", "/links/me.php", R"({"z":1})", "GET", "/api/links/me.php",
           R"({"phone":"+4915112345678","z":1})"),
      sent("POST", "/ai_assistant.php?peek=1", R"({"q":"hi"})", "POST",
           "/api/ai_assistant.php?peek=1", R"({"phone":"+4915112345678","q":"hi"})"),
      refused("GET", "/Creators/stats.php", nullptr,
              "GET /Creators/stats.php is not a route this app may call"),
      refused("POST", "/creators/stats.php", nullptr,
              "POST /creators/stats.php is not a route this app may call"),
      refused("DELETE", "/links/me.php", nullptr,
              "DELETE /links/me.php is not a route this app may call"),
      refused("GET", "/api/links/me.php", nullptr,
              "GET /api/links/me.php is not a route this app may call"),
      refused("GET", "/links/me.php?token=1", nullptr, "bad query parameter: token"),
      refused("GET", "/links/me.php#x", nullptr,
              "GET /links/me.php#x is not a route this app may call"),
      refused("GET", "/links/../me.php", nullptr, "bad path: /links/../me.php"),
      refused("POST", "/links/save.php", "[1]", "a request body must be a JSON object"),
      refused("POST", "/links/save.php", R"({"key":"mine"})", "a request may not set key"),
      refused("POST", "/links/save.php", over_limit.c_str(), "that is too large to send"),
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.method) + " " + row.path.substr(0, 60));
    // The backend keeps the requests of earlier rows, so each row is judged by the difference:
    // none more for a refusal, exactly one for a sent row.
    const auto before = backend_.requests().size();
    auto response = forward(row.method, row.path, row.body);
    const auto requests = backend_.requests();
    if (row.error != nullptr) {
      ASSERT_FALSE(response.ok());
      EXPECT_EQ(response.message(), row.error);
      EXPECT_EQ(requests.size(), before);
      continue;
    }
    ASSERT_TRUE(response.ok()) << response.message();
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back().method, row.sent_method);
    EXPECT_EQ(requests.back().target, row.target);
    EXPECT_EQ(requests.back().body, row.sent_body);
    EXPECT_EQ(requests.back().header("X-API-Key"), "app-key-9");
    EXPECT_EQ(requests.back().header("X-Session-Token"), "session-9");
  }
}

// The body limit is measured before the phone is added.
TEST_F(CreatorForwarderTest, BodyOfExactlyTheLimitIsSent) {
  // The same 8 bytes around 262136 letters give exactly 262144. Adding the phone pushes the sent
  // body past that, which would be refused if the limit were checked afterwards.
  const std::string body = "{\"v\":\"" + std::string(256 * 1024 - 8, 'a') + "\"}";
  ASSERT_EQ(body.size(), 256u * 1024);
  auto response = forward("POST", "/links/save.php", body.c_str());
  ASSERT_TRUE(response.ok()) << response.message();
  ASSERT_EQ(backend_.requests().size(), 1u);
  EXPECT_GT(backend_.requests()[0].body.size(), body.size());
}

TEST_F(CreatorForwarderTest, EveryRouteOfTheTableIsForwardedAndOnlyCatalogSkipsThePhone) {
  for (const auto& route : zl::creator::ALLOWED_CREATOR_ROUTES) {
    SCOPED_TRACE(std::string(route.method) + " " + std::string(route.path));
    auto response = forward(std::string(route.method), std::string(route.path));
    ASSERT_TRUE(response.ok()) << response.message();
    const auto request = backend_.requests().back();
    // The 4 is the length of "/api"; cutting there leaves off the query, which holds the phone on
    // GET routes.
    EXPECT_EQ(request.target.substr(0, 4 + route.path.size()), "/api" + std::string(route.path));
    // Looks in both places, since the phone's position depends on the method: a POST without a
    // body gets an object made for it.
    const bool carries_phone = request.target.find("phone=") != std::string::npos ||
                               request.body.find("\"phone\"") != std::string::npos;
    EXPECT_EQ(carries_phone, route.path != "/points/catalog.php");
  }
  // Pins the size of the route table, so adding or removing a route means changing this number
  // too.
  EXPECT_EQ(backend_.requests().size(), 23u);
}

TEST_F(CreatorForwarderTest, ConnectionIsLookedAtOnlyAfterTheRules) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    const char* error;
  };
  // The rows build on each other's state. The broken lock comes last because nothing in the loop
  // clears the mark; the fixture's TearDown does.
  const std::array<Case, 3> cases{{
      {"no connection", [] { zl::creator::creator_disconnect(); }, "not connected"},
      {"connection without key", [this] { hold_connection(kPhone, "t", std::nullopt); },
       "no application key"},
      {"broken lock", [] { zl::creator::CREATOR_CONNECTION().mark_broken(); },
       "connection lock poisoned"},
  }};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    row.prepare();
    // The route refusal comes back whatever state the connection is in, which proves the order:
    // the rules first, then the connection. The permitted path below then reaches the connection's
    // own error.
    auto refused = forward("GET", "/x.php");
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.message(), "GET /x.php is not a route this app may call");
    auto response = forward("GET", "/links/me.php");
    ASSERT_FALSE(response.ok());
    EXPECT_EQ(response.message(), row.error);
  }
  EXPECT_TRUE(backend_.requests().empty());
}

TEST_F(CreatorForwarderTest, NonSuccessStatusesAreAnswers) {
  for (const int status : {401, 403, 404, 500}) {
    SCOPED_TRACE(status);
    backend_.set_reply(BackendReply::json(status, R"({"success":false,"error":"no"})"));
    auto response = forward("GET", "/links/me.php");
    ASSERT_TRUE(response.ok()) << response.message();
    // An HTTP error status is passed on to the page as data, not turned into a failed result. The
    // body is parsed and written again, so "error" comes before "success" although the reply had
    // them the other way round.
    EXPECT_EQ(
        zl::creator_response_json(response.value()),
        "{\"status\":" + std::to_string(status) + R"j(,"body":{"error":"no","success":false}})j");
  }
}

}  // namespace
