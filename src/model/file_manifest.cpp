/*
 * Reads a published file list straight from its text, using one record shape for the list and one
 * for its entries. The list's field reader applies the entry shape to each element, and the first
 * error is passed up to the caller.
 */
#include "model/file_manifest.hpp"

#include <array>

#include "model/json_text_fields.hpp"

namespace zl {
namespace {

using file_list::Entry;
using file_list::Manifest;

constexpr std::array<std::string_view, 2> kEntryKeys{"path", "sha256"};
constexpr std::array<std::string_view, 1> kManifestKeys{"files"};

// The field number is the key's position in kEntryKeys: 0 is "path", 1 is "sha256". Reordering the
// keys would swap the two values without any error.
Status read_entry_field(Entry& entry, std::size_t field, json::TextReader& reader) {
  auto text = json::read_string(reader);
  if (!text) return text.error();
  (field == 0 ? entry.path : entry.sha256) = std::move(text).value();
  return {};
}

const json::TextRecordShape<Entry> kEntryShape{"struct Entry", "struct Entry with 2 elements",
                                               kEntryKeys, 2, read_entry_field};

// The field number is ignored because the record has a single key.
Status read_manifest_field(Manifest& manifest, std::size_t, json::TextReader& reader) {
  auto files = json::read_list<Entry>(
      reader, [](json::TextReader& r) { return json::read_record(r, kEntryShape); });
  if (!files) return files.error();
  manifest.files = std::move(files).value();
  return {};
}

const json::TextRecordShape<Manifest> kManifestShape{
    "struct Manifest", "struct Manifest with 1 element", kManifestKeys, 1, read_manifest_field};

}  // namespace

Result<file_list::Manifest> parse_file_manifest(std::string_view text) {
  return json::parse_record_text(text, kManifestShape);
}

}  // namespace zl
