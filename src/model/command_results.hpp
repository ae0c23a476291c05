#pragma once
// The records that commands answer instead of a plain value, and their
// compact JSON writers (members always written, in the order below).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/json_value.hpp"

namespace zl {

// One element of the list_drives answer.
struct DriveInfo {
  std::string path;
  std::string label;
  std::uint64_t free = 0;
  std::uint64_t total = 0;
  bool removable = false;
  std::string base;  // empty when no library folder is usable there
  bool usable = false;
};

// The check_game_health answer (camelCase keys).
struct GameHealth {
  std::string id;
  bool ok = false;
  std::string installedVersion;
  bool missingDir = false;
  bool missingExecutable = false;
  std::uint64_t sizeOnDisk = 0;
  std::uint64_t recordedSize = 0;
  std::string detail;
};

// One file that failed verification; kind is "missing" or "corrupt".
struct FileProblem {
  std::string path;
  std::string kind;
};

// The verify_game_files answer.
struct VerifyReport {
  std::string game_id;
  std::uint64_t checked = 0;
  bool ok = false;
  std::vector<FileProblem> problems;
  std::optional<std::string> unavailable;  // why the comparison did not run
};

// The answer of creator_status, creator_connect and creator_disconnect.
struct CreatorStatus {
  bool connected = false;
  bool has_key = false;
  std::optional<std::string> key_error;
  bool not_agency = false;
};

// The answer of creator_request and creator_apply.
struct CreatorResponse {
  std::uint16_t status = 0;
  json::Value body;  // null when the backend's answer was empty
};

// [{"path","label","free","total","removable","base","usable"},…], "[]" when empty.
std::string drive_list_json(std::vector<DriveInfo> drives);
// {"id","ok","installedVersion","missingDir","missingExecutable","sizeOnDisk","recordedSize","detail"}
std::string game_health_json(GameHealth health);
// {"game_id","checked","ok","problems":[{"path","kind"}…],"unavailable"}
std::string verify_report_json(VerifyReport report);
// {"connected","has_key","key_error","not_agency"}
std::string creator_status_json(CreatorStatus status);
// {"status","body"}, body by the generic value writer (keys in byte order).
std::string creator_response_json(CreatorResponse response);

}  // namespace zl
