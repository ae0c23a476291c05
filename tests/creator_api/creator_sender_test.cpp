/*
 * Sends requests through creator_send to a scripted local backend and checks both directions of
 * the exchange. Outgoing, it compares the method, target, headers and body that the backend
 * recorded. Incoming, it checks that any status with a readable body counts as an answer, while
 * refusals, timeouts and oversized bodies become a fixed sentence. The backend keeps its recorded
 * requests for the length of a test, so their count also shows that nothing was followed or sent
 * by mistake.
 */
#include "creator_api/creator_sender.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/log_writer.hpp"
#include "creator_fixture.hpp"
#include "model/json_parse.hpp"
#include "support/log_messages.hpp"

namespace {

using zl::creator::CreatorRequest;
using zl::test::BackendReply;
using Headers = std::vector<std::pair<std::string, std::string>>;

class CreatorSenderTest : public zl::test::CreatorFixture {
 protected:
  // The body is optional in the strict sense: std::nullopt means no body at all, while an empty
  // object is a body and goes out as "{}". The URL points at the fixture's own backend, so tests
  // that need another address overwrite it afterwards.
  CreatorRequest request(std::string method, std::optional<zl::json::Value> body = std::nullopt) {
    return CreatorRequest{std::move(method), base_ + "/api/links/me.php", "app-key-1", "session-1",
                          std::move(body)};
  }
  std::string host() const { return base_.substr(std::string("http://").size()); }
};

TEST_F(CreatorSenderTest, RequestWithoutBodyCarriesExactlyTheFiveHeaders) {
  auto response = zl::creator::creator_send(backend(), request("GET"));
  ASSERT_TRUE(response.ok()) << response.message();
  const auto requests = backend_.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].target, "/api/links/me.php");
  // Comparing the whole list pins the order as well as the values, and shows that nothing else is
  // sent. Without a body there must be no Content-Type and no Content-Length.
  EXPECT_EQ(requests[0].headers, (Headers{{"Host", host()},
                                          {"User-Agent", "ZolvexLauncher/0.1.1"},
                                          {"Accept", "application/json"},
                                          {"X-API-Key", "app-key-1"},
                                          {"X-Session-Token", "session-1"},
                                          {"X-Client-Capabilities", "owner-v2"},
                                          {"Accept-Language", "en"}}));
  EXPECT_EQ(requests[0].body, "");
}

TEST_F(CreatorSenderTest, BodyGoesOutCompactWithKeysInByteOrderAfterContentType) {
  // The keys are given in descending order, z before a and y before b, with spaces between them,
  // so the text on the wire can only match if both levels were sorted and the spaces dropped.
  auto body = zl::json::parse_argument(R"({"z": 1, "a": {"y": true, "b": null}})");
  ASSERT_TRUE(body.ok());
  zl::creator::creator_set_language("ar");
  CreatorRequest sent = request("POST", body.value());
  // An empty session token does not remove the header: X-Session-Token is still expected below,
  // with an empty value.
  sent.session_token = "";
  auto response = zl::creator::creator_send(backend(), sent);
  ASSERT_TRUE(response.ok()) << response.message();
  const auto requests = backend_.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  // These are 31 bytes, and Content-Length is compared with that size, so it has to count the
  // compact text and not the text that was parsed.
  const std::string wire = R"({"a":{"b":null,"y":true},"z":1})";
  EXPECT_EQ(requests[0].body, wire);
  EXPECT_EQ(requests[0].headers, (Headers{{"Host", host()},
                                          {"User-Agent", "ZolvexLauncher/0.1.1"},
                                          {"Accept", "application/json"},
                                          {"X-API-Key", "app-key-1"},
                                          {"X-Session-Token", ""},
                                          {"X-Client-Capabilities", "owner-v2"},
                                          {"Accept-Language", "ar"},
                                          {"Content-Type", "application/json"},
                                          {"Content-Length", std::to_string(wire.size())}}));
}

// A GET that carries a body (the phone of a forwarded call) keeps its method.
TEST_F(CreatorSenderTest, GetWithBodyStaysGet) {
  auto response = zl::creator::creator_send(backend(), request("GET", zl::json::Object{}));
  ASSERT_TRUE(response.ok()) << response.message();
  ASSERT_EQ(backend_.requests().size(), 1u);
  EXPECT_EQ(backend_.requests()[0].method, "GET");
  EXPECT_EQ(backend_.requests()[0].body, "{}");
}

// One scripted reply and what creator_send must make of it. The status is expected to come through
// unchanged even when the body is replaced.
struct AnswerCase {
  const char* name;
  BackendReply reply;
  std::uint16_t status;
  const char* body;  // the compact body value handed back
};

TEST_F(CreatorSenderTest, AnswersComeBackWithTheirStatusAndReorderedBody) {
  // An empty body becomes JSON null, whatever the status. A body that is not JSON is replaced by
  // an error object with success false, but the 502 stays a 502. Everything that parses is kept,
  // with members sorted at every depth and array elements left in their places.
  const std::array cases{
      AnswerCase{"empty 204", BackendReply::json(204, ""), 204, "null"},
      AnswerCase{"302 with empty body is not followed",
                 BackendReply::redirect(302, "/api/elsewhere.php"), 302, "null"},
      AnswerCase{"302 with its own body", BackendReply::redirect(302, "/x", R"({"moved":1})"), 302,
                 R"({"moved":1})"},
      AnswerCase{
          "HTML error page", BackendReply::json(502, "<html>bad gateway</html>"), 502,
          R"({"error":"the server sent something this app could not read","success":false})"},
      AnswerCase{"descending members at every level",
                 BackendReply::json(200, R"({"z":{"y":1,"b":[{"d":0,"c":0}]},"a":"x"})"), 200,
                 R"({"a":"x","z":{"b":[{"c":0,"d":0}],"y":1}})"},
      AnswerCase{"401 is an answer, not an error", BackendReply::json(401, R"({"success":false})"),
                 401, R"({"success":false})"},
      AnswerCase{"a bare JSON text", BackendReply::json(200, R"("hello")"), 200, R"("hello")"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    backend_.set_reply(row.reply);
    auto response = zl::creator::creator_send(backend(), request("GET"));
    ASSERT_TRUE(response.ok()) << response.message();
    EXPECT_EQ(response->status, row.status);
    EXPECT_EQ(zl::json::to_compact(response->body), row.body);
  }
  // Nothing followed a redirect: one request per row.
  EXPECT_EQ(backend_.requests().size(), cases.size());
}

TEST_F(CreatorSenderTest, AnswerOfExactlyFourMebibytesPassesAndOneByteMoreIsTooLarge) {
  const std::size_t limit = 4 * 1024 * 1024;
  // The two quotes count towards the limit: 4194302 letters and 2 quotes make exactly 4194304
  // bytes. The parsed string is therefore two bytes shorter than the limit.
  std::string exact = "\"" + std::string(limit - 2, 'a') + "\"";
  backend_.set_reply(BackendReply::json(200, exact));
  auto accepted = zl::creator::creator_send(backend(), request("GET"));
  ASSERT_TRUE(accepted.ok()) << accepted.message();
  EXPECT_EQ(accepted->body.as_string().size(), limit - 2);

  // A trailing space is legal after a JSON text, so this body would still parse. Only its size,
  // 4194305 bytes, can be the reason for the refusal.
  backend_.set_reply(BackendReply::json(200, exact + " "));
  auto refused = zl::creator::creator_send(backend(), request("GET"));
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.message(), "the answer was too large");
}

TEST_F(CreatorSenderTest, FailuresAreToldApartByWhenTheyHappened) {
  BackendReply stall_head;
  stall_head.kind = BackendReply::Kind::stall_head;
  BackendReply stall_body = BackendReply::json(200, R"({"long":"answer"})");
  stall_body.kind = BackendReply::Kind::stall_body;
  stall_body.body_bytes_before = 5;
  // The copy keeps the 17-byte answer and the 5 in body_bytes_before, so the two replies differ
  // only in their kind.
  BackendReply short_body = stall_body;
  short_body.kind = BackendReply::Kind::short_body;
  BackendReply silent;
  silent.kind = BackendReply::Kind::close_silently;

  // The sentence depends on how far the exchange got. No head in time is a missing answer; once
  // the body has begun, a stall and an early end are reported alike; a connection closed without a
  // reply is a failed request.
  const std::array<std::pair<BackendReply, const char*>, 4> cases{{
      {stall_head, "the server did not answer in time"},
      {stall_body, "the answer could not be read"},
      {short_body, "the answer could not be read"},
      {silent, "the request failed"},
  }};
  for (const auto& [reply, sentence] : cases) {
    SCOPED_TRACE(sentence);
    backend_.set_reply(reply);
    auto response = zl::creator::creator_send(stall_backend(), request("GET"));
    ASSERT_FALSE(response.ok());
    EXPECT_EQ(response.message(), sentence);
  }
}

TEST_F(CreatorSenderTest, NoServerListeningIsCouldNotReachTheServer) {
  std::string closed_base;
  {
    // The address is taken from a running backend, which is destroyed at the end of this block.
    // That leaves a well-formed address with its server gone, so connecting is the step that
    // fails.
    zl::test::FakeBackend gone;
    closed_base = gone.base_address();
  }
  CreatorRequest sent = request("GET");
  sent.url = closed_base + "/api/links/me.php";
  auto response = zl::creator::creator_send(backend(), sent);
  ASSERT_FALSE(response.ok());
  EXPECT_EQ(response.message(), "could not reach the server");
}

TEST_F(CreatorSenderTest, RefusedBeforeAnythingIsSent) {
  struct Case {
    const char* name;
    CreatorRequest request;
    const char* sentence;
  };
  const std::string url = base_ + "/api/links/me.php";
  // A bad method is named in its sentence, even when it is empty, while bad header values and a
  // bad URL share the general one. The NUL row passes a length of 3 because a string built from
  // the literal alone would end at the NUL and hold just "k".
  const std::array cases{
      Case{"method with a space", {"GE T", url, "k", "t", std::nullopt}, "bad method: GE T"},
      Case{"empty method", {"", url, "k", "t", std::nullopt}, "bad method: "},
      Case{"CR LF in the session token",
           {"GET", url, "k", "t\r\nX-Injected: 1", std::nullopt},
           "the request failed"},
      Case{"LF in the key", {"GET", url, "k\n", "t", std::nullopt}, "the request failed"},
      Case{"NUL in the key",
           {"GET", url, std::string("k\0k", 3), "t", std::nullopt},
           "the request failed"},
      Case{"DEL in the token", {"GET", url, "k", "t\x7f", std::nullopt}, "the request failed"},
      Case{"URL that cannot be sent",
           {"GET", "http://[bad", "k", "t", std::nullopt},
           "the request failed"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    auto response = zl::creator::creator_send(backend(), row.request);
    ASSERT_FALSE(response.ok());
    EXPECT_EQ(response.message(), row.sentence);
  }
  // The sentences alone would not prove that the refusal came first; the empty record shows that
  // no row reached the backend.
  EXPECT_TRUE(backend_.requests().empty());
}

// A refused header value: launcher.log names the header and never the value.
TEST_F(CreatorSenderTest, RefusedHeaderIsLoggedWithoutItsValue) {
  CreatorRequest sent = request("GET");
  sent.session_token = "secret-token\r\nX-Injected: 1";
  ASSERT_FALSE(zl::creator::creator_send(backend(), sent).ok());
  const auto messages = zl::test::log_messages(zl::core::logs_dir() / "launcher.log");
  // One refused request writes one message. The text is compared in full below, so any part of the
  // token in it would fail the test.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "creator request not sent: the X-Session-Token header value holds a control character");
}

TEST_F(CreatorSenderTest, TabInAHeaderValueIsSent) {
  CreatorRequest sent = request("GET");
  // Tab is the control character that HTTP allows inside a header value, unlike the LF, NUL and
  // DEL refused above.
  sent.api_key = "app\tkey";
  auto response = zl::creator::creator_send(backend(), sent);
  ASSERT_TRUE(response.ok()) << response.message();
  const auto requests = backend_.requests();
  ASSERT_EQ(requests.size(), 1u);
  // Stays false when the header is missing, so a dropped header fails the test just as an altered
  // value does.
  bool found = false;
  for (const auto& [name, value] : requests[0].headers) {
    if (name == "X-API-Key") found = value == "app\tkey";
  }
  EXPECT_TRUE(found);
}

}  // namespace
