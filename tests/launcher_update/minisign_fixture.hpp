/*
 * Runs the external minisign program to make a key pair and signatures, then hands the results to
 * tests as strings. Constructing a MinisignKeyPair creates its folder and keys. A signing call
 * writes the data there, runs the tool on it and reads the signature file back. The Base64 forms
 * wrap the whole text of a key or signature file, whose own key and signature lines are already
 * Base64, so a reader has two layers to decode.
 */
#pragma once
// Keys and signatures made by Debian's minisign for the update tests: a key
// pair without a password in a temporary folder, signatures of either kind,
// and a Base64 encoder for the texts the launcher receives.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/process.hpp"

namespace zl::update::testing {

// Uses the standard alphabet with `=` fill and no line breaks; empty input gives an empty string.
inline std::string to_base64(std::string_view bytes) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // Without the casts to unsigned char, a byte above 0x7F could be sign-extended and spoil the
    // bits of its neighbours.
    const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                       (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    // For "foo", v is 0x666F6F, which splits into 25, 38, 61 and 47, giving "Zm9v". The top group
    // needs no mask because v has only 24 bits.
    out += {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 63], kAlphabet[(v >> 6) & 63],
            kAlphabet[v & 63]};
  }
  if (bytes.size() - i == 1) {
    // One byte left: "f" gives 25 and 32, so "Zg==", with the four unused low bits zero.
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    out += {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 63], '=', '='};
  } else if (bytes.size() - i == 2) {
    const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                       (static_cast<unsigned char>(bytes[i + 1]) << 8);
    out += {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 63], kAlphabet[(v >> 6) & 63], '='};
  }
  return out;
}

inline std::string read_all(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void write_all(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

enum class SignatureKind { prehashed, legacy };

// One minisign key pair in its own folder, removed with the object.
class MinisignKeyPair {
 public:
  // The process id separates test programs running at once, and the counter separates pairs within
  // one program.
  MinisignKeyPair() {
    folder_ = std::filesystem::temp_directory_path() /
              ("zl-minisign-" + std::to_string(platform::current_process_id()) + "-" +
               std::to_string(next_number()));
    std::filesystem::create_directories(folder_);
    // The folder must exist before the tool writes into it, and -W keeps it from asking for a
    // password.
    run({"-G", "-W", "-p", public_path().string(), "-s", secret_path().string()});
  }
  ~MinisignKeyPair() {
    // The overload with an error code is used so that a failed removal cannot throw out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  MinisignKeyPair(const MinisignKeyPair&) = delete;
  MinisignKeyPair& operator=(const MinisignKeyPair&) = delete;

  // The public-key file's text, and its Base64 (the configuration's form).
  std::string public_key_file() const { return read_all(public_path()); }
  std::string public_key_base64() const { return to_base64(public_key_file()); }

  // The signature file's text for these bytes.
  std::string signature_file(
      std::string_view data, SignatureKind kind = SignatureKind::prehashed,
      const std::string& trusted_comment = "timestamp:1 file:ZolvexLauncherSetup.exe") const {
    // Both names are fixed, so a later call overwrites the files of an earlier one; callers keep
    // only the returned text.
    const auto data_path = folder_ / "data";
    const auto signature_path = folder_ / "data.minisig";
    write_all(data_path, data);
    std::vector<std::string> args = {"-S",
                                     "-s",
                                     secret_path().string(),
                                     "-m",
                                     data_path.string(),
                                     "-x",
                                     signature_path.string(),
                                     "-t",
                                     trusted_comment};
    // Placed right after -S, giving "-S -l -s ..."; without -l the tool signs the prehashed way.
    if (kind == SignatureKind::legacy) args.insert(args.begin() + 1, "-l");
    run(args);
    return read_all(signature_path);
  }
  std::string signature_base64(std::string_view data,
                               SignatureKind kind = SignatureKind::prehashed) const {
    return to_base64(signature_file(data, kind));
  }

 private:
  static int next_number() {
    static int number = 0;
    return ++number;
  }
  std::filesystem::path public_path() const { return folder_ / "key.pub"; }
  std::filesystem::path secret_path() const { return folder_ / "key.sec"; }

  // ASSERT macros need a function returning void, which a constructor or signature_file is not. A
  // failure here is recorded for the test but only ends this function, so the caller carries on.
  static void run(const std::vector<std::string>& args) {
    platform::SpawnOptions options;
    options.program = "minisign";
    options.args = args;
    auto ran = platform::run_process_captured(options);
    ASSERT_TRUE(ran.ok()) << ran.message();
    ASSERT_EQ(ran->exit_code, 0) << ran->err;
  }

  std::filesystem::path folder_;
};

}  // namespace zl::update::testing
