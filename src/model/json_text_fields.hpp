#pragma once
// Typed readers straight from JSON text (the text mode of installed.json,
// the published file list and the resume file): keys in text order, a
// repeated declared key fails, unknown keys are checked and skipped, and
// every error ends with " at line L column C".

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/json_describe.hpp"
#include "model/json_text_reader.hpp"
#include "model/result.hpp"

namespace zl::json {

Result<std::string> read_string(TextReader& reader);
Result<std::uint64_t> read_u64(TextReader& reader);

// An array ("a sequence") whose elements `read_element(reader)` reads.
template <class T, class ReadElement>
Result<std::vector<T>> read_list(TextReader& reader, ReadElement read_element);

template <class T>
struct TextRecordShape {
  std::string_view name;                   // "struct InstalledGame"
  std::string_view array_name;             // "struct InstalledGame with 7 elements"
  std::span<const std::string_view> keys;  // declaration order
  std::size_t required;                    // the first `required` keys are required
  Status (*read_field)(T& record, std::size_t field, TextReader& reader);
};

// Reads one record (object by key, array by position) at the reader.
template <class T>
Result<T> read_record(TextReader& reader, const TextRecordShape<T>& shape);

// Reads a whole text holding exactly one record (surrounded by white space
// only); text that is not UTF-8 fails.
template <class T>
Result<T> parse_record_text(std::string_view text, const TextRecordShape<T>& shape);

}  // namespace zl::json

#include "model/json_text_fields.inl"
