/*
 * Runs connect, status and disconnect against a fake backend and checks both what is sent and what
 * is held afterwards. A connect trims and checks phone and token, asks for an application key
 * unless the held connection already has one for the same pair, and stores the outcome. Bad input
 * fails the call, while a failed key request still counts as connected and leaves its reason in
 * key_error. The tests share the process-wide CREATOR_CONNECTION, which the fixture resets before
 * and after each test.
 */
#include "creator_api/creator_connection.hpp"

#include <gtest/gtest.h>

#include <array>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "creator_api/creator_forwarder.hpp"
#include "creator_api/creator_sender.hpp"
#include "creator_fixture.hpp"
#include "model/command_results.hpp"

namespace {

using zl::test::BackendReply;
using Headers = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kPhone = "+4915112345678";
// The key is read from data.key; the tests that need a successful connect reply with this text.
constexpr const char* kKeyAnswer = R"j({"data":{"key":"app-key-7"},"success":true})j";
constexpr const char* kAllFalse =
    R"j({"connected":false,"has_key":false,"key_error":null,"not_agency":false})j";

class CreatorConnectionTest : public zl::test::CreatorFixture {
 protected:
  // Flattens both outcomes into one string, so a table row can expect either the status JSON or
  // "error: " plus the sentence with a single comparison.
  std::string connect(const std::string& phone, const std::string& token) {
    auto status = zl::creator::creator_connect(backend(), phone, token);
    if (!status.ok()) return "error: " + status.message();
    return zl::creator_status_json(status.value());
  }
  std::string status() { return zl::creator_status_json(zl::creator::creator_status()); }
};

TEST_F(CreatorConnectionTest, ConnectSendsTheKeyRequestAndStoresTheKey) {
  backend_.set_reply(BackendReply::json(200, kKeyAnswer));
  const std::string connected =
      R"j({"connected":true,"has_key":true,"key_error":null,"not_agency":false})j";
  // The phone ends in a no-break space (U+00A0), so trimming has to cover Unicode white space and
  // not just ASCII blanks.
  EXPECT_EQ(connect(" +4915112345678\u00a0", " tok-1 "), connected);
  EXPECT_EQ(status(), connected);

  const auto requests = backend_.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, "/api/launcher/creator-key.php");
  // The body carries the trimmed token and no phone. Its 24 bytes are the Content-Length expected
  // below: 16 up to and including the colon, 7 for the quoted token, 1 for the closing brace.
  EXPECT_EQ(requests[0].body, R"j({"sessionToken":"tok-1"})j");
  EXPECT_EQ(requests[0].headers, (Headers{{"Host", base_.substr(7)},
                                          {"User-Agent", "ZolvexLauncher/0.1.1"},
                                          {"Accept", "application/json"},
                                          {"Content-Type", "application/json"},
                                          {"Content-Length", "24"}}));

  // The stored key and the trimmed phone serve the later calls.
  auto key = zl::creator::stored_application_key();
  ASSERT_TRUE(key.ok());
  EXPECT_EQ(key.value(), "app-key-7");
  // Copies the held connection out; the temporary from lock() is gone at the end of the statement,
  // before the forwarded request below needs the connection.
  auto held = *zl::creator::CREATOR_CONNECTION().lock();
  ASSERT_TRUE(held.has_value());
  EXPECT_EQ(held->phone, kPhone);
  EXPECT_EQ(held->session_token, "tok-1");

  auto forwarded = zl::creator::creator_request(backend(), "GET", "/links/me.php", std::nullopt);
  ASSERT_TRUE(forwarded.ok()) << forwarded.message();
  const auto later = backend_.requests().back();
  // The plus sign must travel as %2B, because a bare + in a query is commonly decoded as a space.
  EXPECT_EQ(later.target, "/api/links/me.php?phone=%2B4915112345678");
  EXPECT_EQ(later.header("X-API-Key"), "app-key-7");
  EXPECT_EQ(later.header("X-Session-Token"), "tok-1");
}

TEST_F(CreatorConnectionTest, AnswerWithoutKeyStillConnectsWithTheReason) {
  struct Case {
    const char* name;
    BackendReply reply;
    const char* status;
  };
  // One byte over the limit: 4 * 1024 * 1024 + 1 = 4194305 spaces. The size is what gets reported,
  // not the missing JSON.
  BackendReply huge = BackendReply::json(200, std::string(4 * 1024 * 1024 + 1, ' '));
  // The full text holds a valid key, so the row can only end without one if the incomplete body is
  // rejected.
  BackendReply cut = BackendReply::json(200, kKeyAnswer);
  cut.kind = BackendReply::Kind::short_body;
  cut.body_bytes_before = 4;
  BackendReply silent;
  silent.kind = BackendReply::Kind::close_silently;
  // Every row ends connected; only the key fields differ. A usable key counts even with status
  // 500. Otherwise key_error is the answer's own error text if that is a string, even an empty
  // one, and else "no application key" with the status, as for the 401 row whose error is an
  // object. The code is matched by exact case, so "NOT_AGENCY" leaves not_agency false. Transport
  // failures and unsendable keys have fixed sentences of their own.
  const std::array cases{
      Case{"status 500 with a key still has the key", BackendReply::json(500, kKeyAnswer),
           R"j({"connected":true,"has_key":true,"key_error":null,"not_agency":false})j"},
      Case{
          "not_agency with its error text",
          BackendReply::json(403, R"j({"code":"not_agency","error":"not an agency creator"})j"),
          R"j({"connected":true,"has_key":false,"key_error":"not an agency creator","not_agency":true})j"},
      Case{"an empty error text is taken as it is", BackendReply::json(403, R"j({"error":""})j"),
           R"j({"connected":true,"has_key":false,"key_error":"","not_agency":false})j"},
      Case{
          "error that is no text",
          BackendReply::json(401, R"j({"error":{"x":1},"code":"NOT_AGENCY"})j"),
          R"j({"connected":true,"has_key":false,"key_error":"no application key (401)","not_agency":false})j"},
      Case{
          "empty body", BackendReply::json(204, ""),
          R"j({"connected":true,"has_key":false,"key_error":"no application key (204)","not_agency":false})j"},
      Case{
          "body that is not JSON", BackendReply::json(502, "<html>"),
          R"j({"connected":true,"has_key":false,"key_error":"no application key (502)","not_agency":false})j"},
      Case{
          "empty key", BackendReply::json(200, R"j({"data":{"key":""}})j"),
          R"j({"connected":true,"has_key":false,"key_error":"no application key (200)","not_agency":false})j"},
      Case{
          "key that is a number", BackendReply::json(200, R"j({"data":{"key":7}})j"),
          R"j({"connected":true,"has_key":false,"key_error":"no application key (200)","not_agency":false})j"},
      Case{
          "key that is null", BackendReply::json(200, R"j({"data":{"key":null}})j"),
          R"j({"connected":true,"has_key":false,"key_error":"no application key (200)","not_agency":false})j"},
      Case{
          "key holding CR LF cannot be sent as a header",
          BackendReply::json(200, R"j({"data":{"key":"app-key\r\nX-Evil: 1"}})j"),
          R"j({"connected":true,"has_key":false,"key_error":"the key cannot be sent","not_agency":false})j"},
      Case{
          "key holding a DEL cannot be sent either",
          BackendReply::json(200, R"j({"data":{"key":"app\u007fkey"}})j"),
          R"j({"connected":true,"has_key":false,"key_error":"the key cannot be sent","not_agency":false})j"},
      Case{
          "data that is an array", BackendReply::json(200, R"j({"data":[{"key":"k"}]})j"),
          R"j({"connected":true,"has_key":false,"key_error":"no application key (200)","not_agency":false})j"},
      Case{
          "redirect is read like any answer", BackendReply::redirect(302, "/elsewhere"),
          R"j({"connected":true,"has_key":false,"key_error":"no application key (302)","not_agency":false})j"},
      Case{
          "answer over 4 MiB", huge,
          R"j({"connected":true,"has_key":false,"key_error":"the answer was too large","not_agency":false})j"},
      Case{
          "answer cut short", cut,
          R"j({"connected":true,"has_key":false,"key_error":"the answer could not be read","not_agency":false})j"},
      Case{
          "no answer at all", silent,
          R"j({"connected":true,"has_key":false,"key_error":"could not reach the server","not_agency":false})j"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // The first row stores a key for this same phone and token, so without the disconnect the
    // second row would be answered from it and its reply never asked for.
    zl::creator::creator_disconnect();  // else a held key would be reused
    backend_.set_reply(row.reply);
    EXPECT_EQ(connect(kPhone, "tok"), row.status);
    // Asks again through status, which shows that the outcome was stored and not just returned.
    EXPECT_EQ(status(), row.status);
  }
}

TEST_F(CreatorConnectionTest, AKeyThatCannotBeSentIsNotReusedByTheNextConnect) {
  // In the raw string \r\n is a JSON escape, so the line break appears in the key only after the
  // answer is parsed.
  backend_.set_reply(BackendReply::json(200, R"j({"data":{"key":"app-key\r\n"}})j"));
  connect(kPhone, "tok");
  EXPECT_FALSE(zl::creator::stored_application_key().ok());
  backend_.set_reply(BackendReply::json(200, kKeyAnswer));
  EXPECT_EQ(connect(kPhone, "tok"),
            R"j({"connected":true,"has_key":true,"key_error":null,"not_agency":false})j");
  // Two requests show that the first connect left nothing to reuse, although phone and token are
  // the same.
  EXPECT_EQ(backend_.requests().size(), 2u);
}

// Two promises fix the order: the script signals that the key request has arrived, then holds its
// reply until the disconnect is done. The reply does carry a valid key, so the empty status at the
// end can only come from connect noticing the disconnect before it stores. A second request would
// make asked.set_value() throw, so the script allows for exactly one.
TEST_F(CreatorConnectionTest, ADisconnectDuringTheKeyRequestWins) {
  std::promise<void> asked;
  std::promise<void> answer;
  // A shared_future can be copied, so the script that captures it can be too; a plain future would
  // make the lambda move-only.
  std::shared_future<void> gate = answer.get_future().share();
  backend_.set_script([&asked, gate](const zl::test::BackendRequest&) {
    asked.set_value();
    gate.wait();
    return BackendReply::json(200, kKeyAnswer);
  });
  auto pending = std::async(std::launch::async, [this] { return connect(kPhone, "tok"); });
  asked.get_future().wait();
  EXPECT_EQ(zl::creator_status_json(zl::creator::creator_disconnect()), kAllFalse);
  // Must come after the disconnect and before pending.get(): the connect thread is waiting for
  // this reply, so the other way round the test would hang.
  answer.set_value();
  EXPECT_EQ(pending.get(), kAllFalse);
  EXPECT_EQ(status(), kAllFalse);
  EXPECT_FALSE(zl::creator::stored_application_key().ok());
}

TEST_F(CreatorConnectionTest, KeyRequestTimeOutIsCouldNotReachTheServer) {
  BackendReply stall;
  stall.kind = BackendReply::Kind::stall_head;
  backend_.set_reply(stall);
  // Called directly because the connect helper uses the client with the 10 second limit; this one
  // gives up after 1 second.
  auto status = zl::creator::creator_connect(stall_backend(), kPhone, "tok");
  ASSERT_TRUE(status.ok()) << status.message();
  EXPECT_EQ(
      zl::creator_status_json(status.value()),
      R"j({"connected":true,"has_key":false,"key_error":"could not reach the server","not_agency":false})j");
}

TEST_F(CreatorConnectionTest, PhoneAndTokenRulesFailTheCommandWithoutARequest) {
  struct Case {
    std::string phone;
    std::string token;
    const char* error;
  };
  // Six digits are too few and a lone plus has none. The token is measured after trimming: blanks
  // alone count as empty, and 513 characters are too many with or without spaces around them.
  const std::array cases{
      Case{"123456", "tok", "that is not a phone number this app can use"},
      Case{"+", "tok", "that is not a phone number this app can use"},
      Case{kPhone, "", "that session cannot be used here"},
      Case{kPhone, " \t\u3000", "that session cannot be used here"},
      Case{kPhone, std::string(513, 't'), "that session cannot be used here"},
      Case{kPhone, " " + std::string(513, 't') + " ", "that session cannot be used here"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.phone + " / " + std::to_string(row.token.size()));
    EXPECT_EQ(connect(row.phone, row.token), std::string("error: ") + row.error);
  }
  // The rules are applied before the backend is asked and before anything is stored, so a refused
  // connect leaves neither a request nor a connection.
  EXPECT_TRUE(backend_.requests().empty());
  EXPECT_EQ(status(), kAllFalse);

  backend_.set_reply(BackendReply::json(200, kKeyAnswer));
  // The upper edge: 514 characters arrive, 512 remain after trimming, and that is still accepted.
  EXPECT_EQ(connect(kPhone, " " + std::string(512, 't') + " "),
            R"j({"connected":true,"has_key":true,"key_error":null,"not_agency":false})j");
}

TEST_F(CreatorConnectionTest, SamePhoneAndTokenWithAKeyIsReusedWithoutARequest) {
  backend_.set_reply(BackendReply::json(200, kKeyAnswer));
  ASSERT_EQ(connect(kPhone, "tok"),
            R"j({"connected":true,"has_key":true,"key_error":null,"not_agency":false})j");
  // Reuse compares the trimmed values, so the extra spaces still match the held pair and the
  // request count stays at 1.
  EXPECT_EQ(connect(" +4915112345678 ", "tok "),
            R"j({"connected":true,"has_key":true,"key_error":null,"not_agency":false})j");
  EXPECT_EQ(backend_.requests().size(), 1u);

  // Another token asks again; a failing answer replaces the held key.
  backend_.set_reply(BackendReply::json(401, R"j({"error":"session expired"})j"));
  // The old key belonged to "tok", so it must not survive next to "tok-2"; the connection is
  // replaced even though the new request brought no key.
  EXPECT_EQ(
      connect(kPhone, "tok-2"),
      R"j({"connected":true,"has_key":false,"key_error":"session expired","not_agency":false})j");
  EXPECT_EQ(backend_.requests().size(), 2u);
  auto key = zl::creator::stored_application_key();
  ASSERT_FALSE(key.ok());
  EXPECT_EQ(key.message(), "this launcher has no application key yet");

  // A held connection without a key is never reused.
  EXPECT_EQ(
      connect(kPhone, "tok-2"),
      R"j({"connected":true,"has_key":false,"key_error":"session expired","not_agency":false})j");
  EXPECT_EQ(backend_.requests().size(), 3u);
}

TEST_F(CreatorConnectionTest, DisconnectDropsTheConnection) {
  // Disconnecting with nothing held is no error and gives the same empty status.
  EXPECT_EQ(zl::creator_status_json(zl::creator::creator_disconnect()), kAllFalse);
  hold_connection(kPhone, "tok", "key");
  EXPECT_EQ(zl::creator_status_json(zl::creator::creator_disconnect()), kAllFalse);
  EXPECT_EQ(status(), kAllFalse);
  EXPECT_FALSE(zl::creator::stored_application_key().ok());
}

// A broken lock reads as no connection: status and disconnect answer the empty record, and the key
// lookup gives its usual refusal instead of an error about the lock.
TEST_F(CreatorConnectionTest, BrokenConnectionLockHasItsDefinedAnswers) {
  hold_connection(kPhone, "tok", "key");
  zl::creator::CREATOR_CONNECTION().mark_broken();
  EXPECT_EQ(status(), kAllFalse);
  EXPECT_EQ(zl::creator_status_json(zl::creator::creator_disconnect()), kAllFalse);
  auto key = zl::creator::stored_application_key();
  ASSERT_FALSE(key.ok());
  EXPECT_EQ(key.message(), "this launcher has no application key yet");

  // No reuse and no store, but the request's outcome is still answered.
  backend_.set_reply(BackendReply::json(200, R"j({"data":{"key":"new"}})j"));
  EXPECT_EQ(connect(kPhone, "tok"),
            R"j({"connected":true,"has_key":true,"key_error":null,"not_agency":false})j");
  // Phone and token match the held pair, which has a key, so an intact lock would have meant no
  // request at all.
  EXPECT_EQ(backend_.requests().size(), 1u);
  // The mark has to be cleared before the content can be inspected. What is found shows that
  // neither the disconnect nor the connect changed it while the lock was broken.
  zl::creator::CREATOR_CONNECTION().clear_broken_for_test();
  auto held = *zl::creator::CREATOR_CONNECTION().lock();
  ASSERT_TRUE(held.has_value());
  EXPECT_EQ(held->application_key, "key");  // the earlier one, untouched
}

}  // namespace
