#pragma once
// The payloads of "zolvex://install-progress" and "zolvex://update-progress".

#include <cstdint>
#include <string>
#include <variant>

namespace zl {

struct InstallProgress {
  struct Downloading {
    std::uint64_t received = 0;
    std::uint64_t total = 0;
    std::uint64_t bytesPerSec = 0;
  };
  struct Verifying {};
  struct Extracting {
    std::uint64_t done = 0;
    std::uint64_t total = 0;
  };
  struct Paused {};
  struct Complete {};
  struct Failed {
    std::string message;
  };

  std::string gameId;
  std::variant<Downloading, Verifying, Extracting, Paused, Complete, Failed> phase;
};

struct UpdateProgress {
  std::uint64_t received = 0;
  std::uint64_t total = 0;
  std::uint64_t bytesPerSec = 0;
};

// {"phase":<tag>,"gameId":…, then the phase's own members in order}:
// downloading received,total,bytesPerSec; extracting done,total; failed message.
std::string install_progress_payload(const InstallProgress& progress);

// {"received","total","bytesPerSec"}, no phase.
std::string update_progress_json(const UpdateProgress& progress);

}  // namespace zl
