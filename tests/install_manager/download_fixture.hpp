#pragma once
// Shared pieces of the downloader's tests: a temporary HOME with a library
// folder, deterministic bodies, the games.log lines, and a recording sleeper.

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "install_manager/download_options.hpp"
#include "install_manager/download_progress.hpp"
#include "install_manager/downloader.hpp"
#include "install_manager/install_controls.hpp"
#include "platform/known_folders.hpp"
#include "support/temp_home.hpp"

namespace zl::install::testing {

// n bytes of a fixed pseudo-random sequence (so misplaced ranges show).
inline std::string body_of(std::size_t n, std::uint32_t seed = 7) {
  std::string body(n, '\0');
  std::uint32_t state = seed;
  for (auto& byte : body) {
    state = state * 1664525u + 1013904223u;
    byte = static_cast<char>(state >> 24);
  }
  return body;
}

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::string sha256_hex(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    text += hex[digest[i] >> 4];
    text += hex[digest[i] & 15];
  }
  return text;
}

// The "msg" values of games.log, with \" and \\ undone.
inline std::vector<std::string> games_log_messages() {
  std::ifstream in(platform::local_app_data() / "Zolvex Larkspin" / "logs" / "games.log");
  std::vector<std::string> messages;
  std::string line;
  while (std::getline(in, line)) {
    const auto start = line.find("\"msg\":\"");
    if (start == std::string::npos) continue;
    std::string raw = line.substr(start + 7);
    if (raw.size() >= 2) raw.resize(raw.size() - 2);  // the closing quote and brace
    std::string message;
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == '\\' && i + 1 < raw.size()) ++i;
      message += raw[i];
    }
    messages.push_back(message);
  }
  return messages;
}

inline std::size_t count_containing(const std::vector<std::string>& lines,
                                    const std::string& part) {
  std::size_t n = 0;
  for (const auto& line : lines) n += line.find(part) != std::string::npos ? 1 : 0;
  return n;
}

// One downloading report, flattened.
struct DownloadReport {
  std::string game_id;
  std::uint64_t received = 0;
  std::uint64_t total = 0;
  std::uint64_t bytes_per_sec = 0;
};

// A progress sink that keeps every report with the moment it arrived; a
// report of another phase fails the test.
struct ProgressLog {
  struct Entry {
    DownloadReport progress;
    std::chrono::steady_clock::time_point at;
  };
  std::mutex mutex;
  std::vector<Entry> entries;
  std::function<void(const DownloadReport&)> also;

  DownloadProgressSink sink() {
    return [this](const InstallProgress& progress) {
      const auto* downloading = std::get_if<InstallProgress::Downloading>(&progress.phase);
      ASSERT_NE(downloading, nullptr);
      const DownloadReport report{progress.gameId, downloading->received, downloading->total,
                                  downloading->bytesPerSec};
      {
        std::lock_guard lock(mutex);
        entries.push_back({report, std::chrono::steady_clock::now()});
      }
      if (also) also(report);
    };
  }
};

// Options whose retry sleeps return at once and are recorded.
struct FastRetries {
  std::mutex mutex;
  std::vector<std::chrono::milliseconds> waits;
  std::function<void()> during_wait;
  DownloadOptions options() {
    DownloadOptions options;
    options.sleep_before_retry = [this](std::chrono::milliseconds wait) {
      {
        std::lock_guard lock(mutex);
        waits.push_back(wait);
      }
      if (during_wait) during_wait();
    };
    return options;
  }
};

// A download's outcome as the tests read it: true when it completed; its
// text is "(paused)", "(cancelled)" or the failure's sentence.
struct Fetched {
  DownloadOutcome outcome;
  explicit operator bool() const { return outcome.completed(); }
  const DownloadOutcome* operator->() const { return &outcome; }
  std::string message() const {
    switch (outcome.kind) {
      case DownloadOutcome::Kind::completed:
        return "";
      case DownloadOutcome::Kind::paused:
        return "(paused)";
      case DownloadOutcome::Kind::cancelled:
        return "(cancelled)";
      case DownloadOutcome::Kind::failed:
        break;
    }
    return outcome.error.message;
  }
};

// run_download with a token that follows the id's marks, as an install's.
inline Fetched fetch(std::string_view id, const std::string& url,
                     const std::filesystem::path& target, std::uint64_t size,
                     const DownloadProgressSink& progress, const DownloadOptions& options = {},
                     bool sha256 = false) {
  const DownloadPlan plan{std::string(id), url, size, sha256, target};
  const DownloadControl control = DownloadControl::following_marks(id);
  return Fetched{run_download(plan, control, progress, options)};
}

// The same, taking the file's SHA-256 while it downloads.
inline Fetched fetch_hashed(std::string_view id, const std::string& url,
                            const std::filesystem::path& target, std::uint64_t size,
                            const DownloadProgressSink& progress,
                            const DownloadOptions& options = {}) {
  return fetch(id, url, target, size, progress, options, true);
}

// A temporary HOME with a library folder; clears the marks of its id.
class DownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    library_ = home_.path() / "library";
    std::filesystem::create_directories(library_);
    id_ = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : id_) c = (c == '/') ? '_' : c;
  }
  void TearDown() override {
    unmark_paused(id_);
    unmark_cancelled(id_);
  }
  std::filesystem::path destination() const { return library_ / ("." + id_ + ".download"); }
  std::filesystem::path resume_file() const { return library_ / ("." + id_ + ".parts"); }

  zl::test::TempHome home_;
  std::filesystem::path library_;
  std::string id_;
};

}  // namespace zl::install::testing
