#include "model/part_state.hpp"

#include <array>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>

#include "model/json_text_fields.hpp"

namespace zl {
namespace {

constexpr std::array<std::string_view, 2> kKeys{"total", "done"};

Status read_field(PartState& state, std::size_t field, json::TextReader& reader) {
  if (field == 0) {
    auto total = json::read_u64(reader);
    if (!total) return total.error();
    state.total = *total;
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

std::optional<PartState> read_state_file(const std::filesystem::path& resume_file) {
  std::ifstream in(resume_file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  auto state = parse_part_state(text);
  if (!state) return std::nullopt;
  return std::move(state).value();
}

// Held while one resume file is read, changed and rewritten. Created on
// first use and never destroyed, so segments still running while the
// process ends find it alive.
std::mutex& parts_file_lock() {
  static auto* const instance = new std::mutex();
  return *instance;
}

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
  out += "]}";
  return out;
}

PartState load_part_state(const std::filesystem::path& download_file, std::uint64_t total,
                          std::size_t count) {
  auto stored = read_state_file(part_state_path(download_file));
  if (stored && stored->total == total && stored->done.size() == count) return std::move(*stored);
  return PartState{total, std::vector<std::uint64_t>(count, 0)};
}

bool write_part_state(const std::filesystem::path& download_file, const PartState& state) {
  const std::string text = part_state_json(state);
  std::ofstream out(part_state_path(download_file), std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  return static_cast<bool>(out);
}

void save_segment_progress(const std::filesystem::path& download_file, std::size_t index,
                           std::uint64_t position) {
  std::lock_guard lock(parts_file_lock());
  PartState state = read_state_file(part_state_path(download_file)).value_or(PartState{});
  if (state.done.size() < index + 1) state.done.resize(index + 1, 0);
  state.done[index] = position;
  (void)write_part_state(download_file, state);
}

}  // namespace zl
