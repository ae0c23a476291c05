/*
 * Checks the updater's signature verdicts using real minisign output that is then damaged in
 * chosen places. Helpers take a key or signature file apart by line, change decoded bytes and
 * encode it again, so the damage gets past the Base64 layers and reaches the check under test. The
 * verdicts are kept apart: verified, refused for well-formed input that does not match, and
 * unreadable for input that cannot be parsed. The last test goes below this level and calls the
 * minisign functions directly.
 */
#include "launcher_update/update_signature.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "launcher_update/minisign.hpp"
#include "launcher_update/minisign_fixture.hpp"
#include "launcher_update/strict_base64.hpp"

namespace {

using zl::update::SignatureCheck;
using zl::update::testing::MinisignKeyPair;
using zl::update::testing::SignatureKind;
using zl::update::testing::to_base64;
using Outcome = SignatureCheck::Outcome;

// Holds control bytes as well as text, so the signed data is not plain text.
const std::string kInstaller = "MZ installer bytes \x01\x02\x03 for the test";
// The escaped bytes are a dash in UTF-8. The sentence is left open: the tests add the verifier's
// description and the closing bracket.
const std::string kRefused = "this update is not signed by Zolvex \xE2\x80\x94 refusing it (";

// The file's lines with line `index` replaced by change(line).
std::string with_line(const std::string& file, std::size_t index,
                      const std::function<std::string(const std::string&)>& change) {
  // Lines count from zero. A final line without a line break gains one, and an index past the end
  // changes nothing.
  std::string out;
  std::size_t start = 0;
  for (std::size_t i = 0; start < file.size(); ++i) {
    const auto end = file.find('\n', start);
    // On a last line without a break, end is npos and the length is large enough for substr to
    // take the rest.
    const std::string line = file.substr(start, end - start);
    out += (i == index ? change(line) : line) + "\n";
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

// A Base64 line with one decoded byte changed.
std::string flip_byte(const std::string& line, std::size_t offset) {
  // The line must be valid Base64 and the offset must lie inside the decoded bytes; neither is
  // checked here.
  std::string bytes = *zl::update::decode_strict_base64(line);
  // Flipping the lowest bit always gives a different byte.
  bytes[offset] = static_cast<char>(bytes[offset] ^ 0x01);
  return to_base64(bytes);
}

// Swaps the first `length` decoded bytes for `by`; with equal lengths the rest keeps its place.
std::string replace_prefix(const std::string& line, std::size_t length, const std::string& by) {
  std::string bytes = *zl::update::decode_strict_base64(line);
  return to_base64(by + bytes.substr(length));
}

class UpdateSignatureTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so each one signs with a fresh key pair.
  MinisignKeyPair keys;
};

TEST_F(UpdateSignatureTest, BothSignatureKindsOfTheKeyVerify) {
  for (auto kind : {SignatureKind::prehashed, SignatureKind::legacy}) {
    SCOPED_TRACE(kind == SignatureKind::prehashed ? "prehashed" : "legacy");
    const auto check = zl::update::check_update_signature(
        kInstaller, keys.signature_base64(kInstaller, kind), keys.public_key_base64());
    EXPECT_EQ(check.outcome, Outcome::verified) << check.sentence;
    // The same inputs go through verify_minisign as well, so the two entry points must agree.
    EXPECT_TRUE(zl::update::verify_minisign(kInstaller, keys.signature_base64(kInstaller, kind),
                                            keys.public_key_base64())
                    .ok());
  }
}

TEST_F(UpdateSignatureTest, TamperingIsRefusedWithTheVerifierDescription) {
  // A second pair with its own folder, hence a different key id and key.
  MinisignKeyPair other_keys;
  const std::string signature = keys.signature_file(kInstaller);
  const std::string legacy = keys.signature_file(kInstaller, SignatureKind::legacy);
  std::string changed_file = kInstaller;
  // Turns the `i` of "installer" into `I`; the length stays the same.
  changed_file[3] ^= 0x20;

  struct Case {
    const char* name;
    std::string data;
    std::string signature_file;
    std::string key_base64;
    std::string description;
  };
  const std::array<Case, 7> cases = {{
      {"a flipped byte in the file", changed_file, signature, keys.public_key_base64(),
       "The signature verification failed"},
      {"a flipped byte in the file, legacy", changed_file, legacy, keys.public_key_base64(),
       "The signature verification failed"},
      {"a flipped byte in the signature", kInstaller,
       with_line(signature, 1, [](const std::string& l) { return flip_byte(l, 40); }),
       keys.public_key_base64(), "The signature verification failed"},
      {"a changed trusted comment", kInstaller,
       with_line(signature, 2, [](const std::string& l) { return l + "x"; }),
       keys.public_key_base64(), "The signature verification failed"},
      {"a flipped byte in the global signature", kInstaller,
       with_line(signature, 3, [](const std::string& l) { return flip_byte(l, 5); }),
       keys.public_key_base64(), "The signature verification failed"},
      {"another key's signature", kInstaller, other_keys.signature_file(kInstaller),
       keys.public_key_base64(),
       "The signature was created with a different key than the one provided"},
      {"a signature carrying another key id", kInstaller,
       with_line(signature, 1, [](const std::string& l) { return flip_byte(l, 2); }),
       keys.public_key_base64(),
       "The signature was created with a different key than the one provided"},
  }};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases hold the signature as file text so it can be edited by line; the outer Base64 is
    // added only here.
    const auto check =
        zl::update::check_update_signature(c.data, to_base64(c.signature_file), c.key_base64);
    EXPECT_EQ(check.outcome, Outcome::refused);
    EXPECT_EQ(check.sentence, kRefused + c.description + ")");
  }
}

TEST_F(UpdateSignatureTest, UnreadableKeysAndSignaturesKeepTheFile) {
  const std::string signature = keys.signature_file(kInstaller);
  const std::string key_file = keys.public_key_file();
  struct Case {
    const char* name;
    std::string signature_base64;
    std::string key_base64;
    std::string sentence;
  };
  // Each case spoils either the key or the signature and leaves the other good, so the sentence
  // must name the right one. "RWQ=" decodes to just the two bytes "Ed", an algorithm with no key
  // id or key after it. Cutting 9 characters from the trusted comment line leaves "omment: ...",
  // which lacks the required prefix. In "sig\xC3" the last byte opens a two-byte UTF-8 sequence
  // that never ends, hence index 3.
  const std::array<Case, 12> cases = {{
      {"key not base64", to_base64(signature), key_file,
       "not base64: Invalid symbol 32, offset 9."},
      {"key not utf-8", to_base64(signature), to_base64("\xFE"),
       "not utf-8: invalid utf-8 sequence of 1 bytes from index 0"},
      {"key of one line", to_base64(signature), to_base64("untrusted comment: only\n"),
       "bad update public key: Invalid encoding in minisign data"},
      {"key line of the wrong size", to_base64(signature), to_base64("c\nRWQ=\n"),
       "bad update public key: Invalid encoding in minisign data"},
      {"key line damaged", to_base64(signature),
       to_base64(with_line(key_file, 1, [](const std::string& l) { return "*" + l.substr(1); })),
       "bad update public key: Invalid encoding in minisign data"},
      {"key of another algorithm", to_base64(signature),
       to_base64(
           with_line(key_file, 1, [](const std::string& l) { return replace_prefix(l, 2, "Xd"); })),
       "bad update public key: This signature algorithm is not supported by this implementation"},
      {"empty signature", "", keys.public_key_base64(),
       "bad update signature: Invalid encoding in minisign data"},
      {"signature file text instead of its Base64", signature, keys.public_key_base64(),
       "not base64: Invalid symbol 32, offset 9."},
      {"signature not utf-8", to_base64("sig\xC3"), keys.public_key_base64(),
       "not utf-8: incomplete utf-8 byte sequence from index 3"},
      {"signature without the trusted comment prefix",
       to_base64(with_line(signature, 2, [](const std::string& l) { return l.substr(9); })),
       keys.public_key_base64(), "bad update signature: Invalid encoding in minisign data"},
      {"signature with a short global signature",
       to_base64(with_line(signature, 3, [](const std::string&) { return to_base64("short"); })),
       keys.public_key_base64(), "bad update signature: Invalid encoding in minisign data"},
      {"signature of another algorithm",
       to_base64(with_line(signature, 1,
                           [](const std::string& l) { return replace_prefix(l, 2, "EX"); })),
       keys.public_key_base64(),
       "bad update signature: This signature algorithm is not supported by this implementation"},
  }};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto check =
        zl::update::check_update_signature(kInstaller, c.signature_base64, c.key_base64);
    // Unreadable input must not be reported as refused: nothing has been shown about the installer
    // itself.
    EXPECT_EQ(check.outcome, Outcome::unreadable);
    EXPECT_EQ(check.sentence, c.sentence);
  }
}

TEST_F(UpdateSignatureTest, WindowsLineEndsAreAccepted) {
  std::string signature = keys.signature_file(kInstaller);
  std::string crlf;
  // Doubles up the line ends throughout the file, including the trusted comment's. That comment is
  // signed, so the added `\r` must not count as part of it, or the check would fail as it does for
  // an appended "x".
  for (char ch : signature) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  const auto check =
      zl::update::check_update_signature(kInstaller, to_base64(crlf), keys.public_key_base64());
  EXPECT_EQ(check.outcome, Outcome::verified) << check.sentence;
}

TEST_F(UpdateSignatureTest, LegacySignaturesAreRefusedWhenNotAccepted) {
  // These functions take the file text itself, without the outer Base64 that
  // check_update_signature expects.
  auto key = zl::update::decode_minisign_public_key(keys.public_key_file());
  auto legacy =
      zl::update::decode_minisign_signature(keys.signature_file(kInstaller, SignatureKind::legacy));
  auto prehashed = zl::update::decode_minisign_signature(keys.signature_file(kInstaller));
  // The results are dereferenced below, so the test has to stop here if one of them failed to
  // decode.
  ASSERT_TRUE(key.ok() && legacy.ok() && prehashed.ok());
  EXPECT_FALSE(legacy->prehashed);
  EXPECT_TRUE(prehashed->prehashed);
  // The last argument, false, turns legacy signatures down. This one is otherwise good, as the
  // first test accepts the same kind, so the sentence is about the algorithm and not a failed
  // verification.
  EXPECT_EQ(zl::update::verify_minisign_signature(kInstaller, *key, *legacy, false).message(),
            "Unexpected signature algorithm");
  // The same setting must leave prehashed signatures unaffected.
  EXPECT_TRUE(zl::update::verify_minisign_signature(kInstaller, *key, *prehashed, false).ok());
}

}  // namespace
