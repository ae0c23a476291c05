/*
 * Runs download_launcher_update against a local server and checks the file left on disk, the
 * record of the verified update and the exact error sentence. Most tests use keys and options from
 * the fixture; the last goes through the command, which takes no key from its caller. Many place
 * an older record first, so that a replaced or cleared record can be told from one that was never
 * set. A good download ends with file, digest and readiness in agreement, and a failed one leaves
 * nothing ready to install.
 */
#include "launcher_update/download_launcher_update.hpp"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <regex>
#include <thread>

#include "commands/update_arms.hpp"
#include "core/events.hpp"
#include "install_manager/install_controls.hpp"
#include "launcher_update/install_launcher_update.hpp"
#include "launcher_update/sha256_digest.hpp"
#include "launcher_update/update_fixture.hpp"
#include "support/download_server.hpp"
#include "support/event_recorder.hpp"

namespace zl::update {
namespace {

using test::DownloadServer;
using test::Reply;
using testing::SignatureKind;
using testing::to_base64;

// Ends inside an open parenthesis; each expectation adds the reason and the closing one.
const std::string kRefused = "this update is not signed by Zolvex \xE2\x80\x94 refusing it (";

std::string installer_bytes(std::size_t n) {
  std::string bytes(n, '\0');
  // Gives 11, 42, 73 and so on, repeating after 256 bytes. The content is the same on each run,
  // and neighbouring bytes differ.
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>((i * 31 + 11) & 0xFF);
  return bytes;
}

class DownloadLauncherUpdateTest : public testing::UpdateTest {
 protected:
  // Stands for an update verified before the test; its path and digest match nothing that the
  // tests download.
  const VerifiedUpdate earlier{"/earlier/ZolvexLauncherSetup.exe", std::string(64, 'a')};
};

TEST_F(DownloadLauncherUpdateTest, AVerifiedDownloadIsRecordedWithItsDigestAndReportsProgress) {
  for (auto kind : {SignatureKind::prehashed, SignatureKind::legacy}) {
    SCOPED_TRACE(kind == SignatureKind::prehashed ? "prehashed" : "legacy");
    const std::string body = installer_bytes(64 * 1024);
    DownloadServer server(body);
    server.set_pace(160 * 1024);  // long enough for a progress report
    test::EventRecorder events;
    set_record(earlier);

    auto downloaded = download_launcher_update(server.url(), body.size(),
                                               keys.signature_base64(body, kind), options);

    ASSERT_TRUE(downloaded.ok()) << downloaded.message();
    EXPECT_EQ(testing::read_all(installer_path()), body);
    ASSERT_TRUE(record().has_value());
    EXPECT_EQ(record()->path, installer_path());
    // The recorded digest must be that of the served bytes, which also shows that the earlier
    // record was replaced.
    EXPECT_EQ(record()->sha256, sha256_hex(body));
    EXPECT_TRUE(launcher_update_ready());
    const auto recorded = events.events();
    ASSERT_FALSE(recorded.empty());
    // The total of 65536 is the 64 * 1024 bytes of the body. regex_match has to cover the whole
    // payload, so an added or reordered field fails.
    const std::regex payload(R"(\{"received":\d+,"total":65536,"bytesPerSec":\d+\})");
    for (const auto& event : recorded) {
      EXPECT_EQ(event.name, "zolvex://update-progress");
      EXPECT_TRUE(std::regex_match(event.payload_json, payload)) << event.payload_json;
    }
  }
}

TEST_F(DownloadLauncherUpdateTest, RefusalsClearTheRecordAndOnlyABadSignatureDeletesTheFile) {
  const std::string body = installer_bytes(10'000);
  std::string other_body = body;
  // Flips one bit and keeps the length, so the size gives nothing away and only the signature
  // check can notice.
  other_body[5000] ^= 0x40;
  testing::MinisignKeyPair other_keys;
  // The outer Base64 is well formed and the key inside it is not, so the error comes from reading
  // the minisign data and not from the Base64 step.
  const std::string malformed_key = to_base64("untrusted comment: minisign public key\nRWQ=\n");
  struct Case {
    const char* name;
    std::string served;
    std::string signature;
    std::optional<std::string> key;  // nothing: the configuration holds no key
    std::string sentence;
    bool file_remains;
  };
  // In the first two rows the signature is checked and does not fit: the sentence starts with
  // kRefused and the file is deleted. In the other four the signature or the key cannot be used at
  // all, so no verdict on the file is reached and it stays. The record is cleared in all six.
  const std::array<Case, 6> cases = {{
      {"a flipped byte in the file", other_body, keys.signature_base64(body),
       keys.public_key_base64(), kRefused + "The signature verification failed)", false},
      {"another key's signature", body, other_keys.signature_base64(body), keys.public_key_base64(),
       kRefused + "The signature was created with a different key than the one provided)", false},
      {"signature not Base64", body, keys.signature_file(body), keys.public_key_base64(),
       "not base64: Invalid symbol 32, offset 9.", true},
      {"empty signature", body, "", keys.public_key_base64(),
       "bad update signature: Invalid encoding in minisign data", true},
      {"malformed key", body, keys.signature_base64(body), malformed_key,
       "bad update public key: Invalid encoding in minisign data", true},
      {"no key configured", body, keys.signature_base64(body), std::nullopt,
       "no updater pubkey in the app config", true},
  }};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DownloadServer server(c.served);
    // Set anew for each row, because the refusal in the row before has cleared it.
    set_record(earlier);
    auto with_key = options;
    // Holds the row by reference, which works because with_key ends with the same pass of the
    // loop.
    with_key.public_key = [&c]() -> Result<std::string> {
      if (!c.key) return fail("no updater pubkey in the app config");
      return *c.key;
    };

    auto downloaded =
        download_launcher_update(server.url(), c.served.size(), c.signature, with_key);

    ASSERT_FALSE(downloaded.ok());
    EXPECT_EQ(downloaded.message(), c.sentence);
    EXPECT_EQ(std::filesystem::exists(installer_path()), c.file_remains);
    EXPECT_FALSE(record().has_value());
    EXPECT_FALSE(launcher_update_ready());
  }
}

TEST_F(DownloadLauncherUpdateTest, DownloadFailuresPassUnchangedAndClearTheRecord) {
  DownloadServer server("x");
  // Answers 404 to every request, whether or not it asks for a range.
  server.set_script([](const test::ServedRequest&) { return Reply::with_status(404); });
  set_record(earlier);

  auto downloaded = download_launcher_update(server.url(), 1, keys.signature_base64("x"), options);

  EXPECT_EQ(downloaded.message(), "download failed: HTTP 404 Not Found");
  EXPECT_FALSE(record().has_value());
}

TEST_F(DownloadLauncherUpdateTest, SegmentsAnsweredWithTheWholeBodyFallBackToOneStream) {
  const std::string body = installer_bytes(5 * 1024 * 1024);  // large enough for segments
  DownloadServer server(body);
  // The request for the first byte alone gets the default reply, so ranges look supported. Each
  // later range request is answered with the whole body, which must not be written as if it were a
  // segment.
  server.set_script([](const test::ServedRequest& request) {
    return request.range && request.range != "bytes=0-0" ? Reply::whole() : Reply{};
  });

  auto downloaded =
      download_launcher_update(server.url(), body.size(), keys.signature_base64(body), options);

  ASSERT_TRUE(downloaded.ok()) << downloaded.message();
  EXPECT_EQ(testing::read_all(installer_path()), body);
  EXPECT_TRUE(launcher_update_ready());
  // The last request carries no range: this is the single stream that delivered the file.
  EXPECT_EQ(server.requests().back().range, std::nullopt);
}

TEST_F(DownloadLauncherUpdateTest, ABrokenUpdateLockStopsBeforeAnythingHappens) {
  DownloadServer server("x");
  VERIFIED_UPDATE().mark_broken();

  auto downloaded = download_launcher_update(server.url(), 1, keys.signature_base64("x"), options);

  EXPECT_EQ(downloaded.message(), "update lock poisoned");
  // With neither a folder made nor a request sent, the lock must have been looked at before any
  // other step.
  EXPECT_FALSE(std::filesystem::exists(cache_folder()));
  EXPECT_TRUE(server.requests().empty());
  EXPECT_FALSE(launcher_update_ready());
}

TEST_F(DownloadLauncherUpdateTest, AnUpdatesFolderThatCannotBeMadeIsReported) {
  std::filesystem::create_directories(cache_folder());
  // A plain file takes the name that the folder needs, so creating the folder fails whatever
  // rights the test runs with.
  testing::write_all(cache_folder() / "updates", "a file in the way");

  auto downloaded = download_launcher_update("http://127.0.0.1:1/x", 1, "", options);

  const std::string prefix = "cannot create " + (cache_folder() / "updates").string() + ": ";
  EXPECT_EQ(downloaded.message().substr(0, prefix.size()), prefix);
  // Only the start of the message and the error number mark are compared, because the text between
  // them comes from the system.
  EXPECT_NE(downloaded.message().find("(os error "), std::string::npos) << downloaded.message();
}

TEST_F(DownloadLauncherUpdateTest, ASecondDownloadWhileOneRunsIsRefused) {
  const std::string body = installer_bytes(200'000);
  DownloadServer server(body);
  // Requests with a range are answered as usual, and the one without stalls after 1000 bytes. That
  // keeps the first download running for as long as the test needs.
  server.set_script(
      [](const test::ServedRequest& r) { return r.range ? Reply{} : Reply::stall_after(1000); });
  // Written by the thread and read only after join, so it needs no lock. Its signature can be
  // empty because the download is cancelled before the body is complete.
  std::optional<Status> first;
  std::thread running(
      [&] { first = download_launcher_update(server.url(), body.size(), "", options); });
  // Waits up to 500 * 10 ms, about 5 seconds, for the second request. By then the first download
  // is in its stalled stream and surely counts as running.
  for (int i = 0; i < 500 && server.requests().size() < 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_GE(server.requests().size(), 2u);

  auto second =
      download_launcher_update(server.url(), body.size(), keys.signature_base64(body), options);
  EXPECT_EQ(second.message(), kUpdateAlreadyRunning);

  install::mark_cancelled(kUpdateDownloadId);
  // The cancel mark stays until the thread has ended, so the download cannot miss it, and is taken
  // off before the next download starts.
  running.join();
  install::unmark_cancelled(kUpdateDownloadId);
  server.release_stalls();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->message(), "Cancelled.");

  DownloadServer next(body);
  // Succeeds only if the cancelled download gave up its claim to be the one running.
  EXPECT_TRUE(
      download_launcher_update(next.url(), body.size(), keys.signature_base64(body), options).ok());
}

TEST_F(DownloadLauncherUpdateTest, TheCommandChecksAgainstTheKeyOfTheBuild) {
  const std::string body = installer_bytes(1000);
  DownloadServer server(body);

  auto answer = commands::download_launcher_update({}, server.url(), body.size(),
                                                   keys.signature_base64(body));

  // The fixture's signature is valid for its own key, so this sentence shows that the command used
  // another one. As with other bad signatures, the file is gone afterwards.
  EXPECT_EQ(answer.message(),
            kRefused + "The signature was created with a different key than the one provided)");
  EXPECT_FALSE(std::filesystem::exists(installer_path()));
  EXPECT_EQ(*commands::launcher_update_ready(), "false");
}

}  // namespace
}  // namespace zl::update
