/*
 * Converts the resume record of a download to and from JSON text and derives its file name.
 * Reading goes through the shared record parser, which is given kShape and, through it, read_field
 * to fill one field at a time. Writing builds the text by hand in fixed key order.
 */
#include "model/part_state.hpp"

#include <array>

#include "model/json_text_fields.hpp"

namespace zl {
namespace {

// read_field picks the field by its index in this table, so the order here and the numbers there
// must change together.
constexpr std::array<std::string_view, 3> kKeys{"total", "done", "sha256"};

Status read_field(PartState& state, std::size_t field, json::TextReader& reader) {
  if (field == 0) {
    auto total = json::read_u64(reader);
    if (!total) return total.error();
    state.total = *total;
    return {};
  }
  if (field == 2) {
    auto digest = json::read_string(reader);
    if (!digest) return digest.error();
    state.sha256 = std::move(digest).value();
    return {};
  }
  auto done =
      json::read_list<std::uint64_t>(reader, [](json::TextReader& r) { return json::read_u64(r); });
  if (!done) return done.error();
  state.done = std::move(done).value();
  return {};
}

const json::TextRecordShape<PartState> kShape{
    "struct PartState", "struct PartState with 2 elements", kKeys, 2, read_field};

}  // namespace

std::filesystem::path part_state_path(const std::filesystem::path& download_file) {
  std::filesystem::path resume = download_file;
  resume.replace_extension(".parts");
  return resume;
}

Result<PartState> parse_part_state(std::string_view text) {
  return json::parse_record_text(text, kShape);
}

std::string part_state_json(const PartState& state) {
  std::string out = "{\"total\":" + std::to_string(state.total) + ",\"done\":[";
  for (std::size_t i = 0; i < state.done.size(); ++i) {
    if (i > 0) out.push_back(',');
    out += std::to_string(state.done[i]);
  }
  out += "]";
  // Hexadecimal digits need no escaping, so the digest goes between plain quotes; an empty one
  // leaves the key out.
  if (!state.sha256.empty()) out += ",\"sha256\":\"" + state.sha256 + "\"";
  out += "}";
  return out;
}

}  // namespace zl
