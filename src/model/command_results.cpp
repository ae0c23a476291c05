/*
 * Turns command answers into compact JSON text. Each function starts a string and lets an object
 * writer append the members in the order of the calls, so that order is the order on the wire.
 * Lists are framed by hand with brackets and commas, and nested JSON is serialised first and then
 * inserted raw.
 */
#include "model/command_results.hpp"

#include "model/json_object_writer.hpp"

namespace zl {

std::string drive_list_json(std::vector<DriveInfo> drives) {
  std::string out = "[";
  for (std::size_t i = 0; i < drives.size(); ++i) {
    // The comma goes before every element but the first: two drives give [{…},{…}], none gives [].
    if (i > 0) out.push_back(',');
    const DriveInfo& d = drives[i];
    json::ObjectWriter(out)
        .text("path", d.path)
        .text("label", d.label)
        .number("free", d.free)
        .number("total", d.total)
        .boolean("removable", d.removable)
        .text("base", d.base)
        .boolean("usable", d.usable)
        .close();
  }
  out.push_back(']');
  return out;
}

std::string game_health_json(GameHealth h) {
  std::string out;
  json::ObjectWriter(out)
      .text("id", h.id)
      .boolean("ok", h.ok)
      .text("installedVersion", h.installedVersion)
      .boolean("missingDir", h.missingDir)
      .boolean("missingExecutable", h.missingExecutable)
      .number("sizeOnDisk", h.sizeOnDisk)
      .number("recordedSize", h.recordedSize)
      .text("detail", h.detail)
      .close();
  return out;
}

std::string verify_report_json(VerifyReport report) {
  // The nested array is built in its own string, because the report's writer takes it as one
  // finished member. With no problems it stays "[]", so the member is still an array.
  std::string problems = "[";
  for (std::size_t i = 0; i < report.problems.size(); ++i) {
    if (i > 0) problems.push_back(',');
    json::ObjectWriter(problems)
        .text("path", report.problems[i].path)
        .text("kind", report.problems[i].kind)
        .close();
  }
  problems.push_back(']');
  std::string out;
  json::ObjectWriter(out)
      .text("game_id", report.game_id)
      .number("checked", report.checked)
      .boolean("ok", report.ok)
      .raw("problems", problems)
      .optional_text("unavailable", report.unavailable)
      .close();
  return out;
}

std::string creator_status_json(CreatorStatus status) {
  std::string out;
  json::ObjectWriter(out)
      .boolean("connected", status.connected)
      .boolean("has_key", status.has_key)
      .optional_text("key_error", status.key_error)
      .boolean("not_agency", status.not_agency)
      .close();
  return out;
}

std::string creator_response_json(CreatorResponse response) {
  std::string out;
  // The body is already JSON once to_compact has run, so it goes in raw; written as text it would
  // reach the page as a quoted string.
  json::ObjectWriter(out)
      .number("status", response.status)
      .raw("body", json::to_compact(response.body))
      .close();
  return out;
}

}  // namespace zl
