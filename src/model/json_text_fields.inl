#pragma once

#include "model/json_parse.hpp"
#include "model/utf8.hpp"

namespace zl::json {

template <class T, class ReadElement>
Result<std::vector<T>> read_list(TextReader& reader, ReadElement read_element) {
  auto c = reader.peek();
  if (!c || *c != '[') {
    auto found = reader.describe_next();
    if (!found) return found.error();
    return reader.error_here(invalid_type(*found, "a sequence"));
  }
  if (auto s = reader.enter(); !s) return s.error();
  std::vector<T> out;
  bool first = true;
  while (true) {
    auto more = reader.next_element(first);
    if (!more) return more.error();
    if (!*more) break;
    Result<T> item = read_element(reader);
    if (!item) return item.error();
    out.push_back(std::move(item).value());
  }
  if (auto s = reader.end_array(); !s) return s.error();
  return out;
}

template <class T>
Result<T> read_record(TextReader& reader, const TextRecordShape<T>& shape) {
  T record{};
  auto c = reader.peek();
  if (c && *c == '{') {
    if (auto s = reader.enter(); !s) return s.error();
    std::vector<bool> seen(shape.keys.size(), false);
    bool first = true;
    while (true) {
      auto key = reader.next_key(first);
      if (!key) return key.error();
      if (!*key) break;
      std::size_t field = 0;
      while (field < shape.keys.size() && shape.keys[field] != **key) ++field;
      if (field < shape.keys.size() && seen[field])
        return reader.error_here(duplicate_field(**key));
      if (auto s = reader.read_colon(); !s) return s.error();
      if (field == shape.keys.size()) {
        if (auto s = reader.skip_value(); !s) return s.error();
        continue;
      }
      if (auto s = shape.read_field(record, field, reader); !s) return s.error();
      seen[field] = true;
    }
    for (std::size_t field = 0; field < shape.required; ++field) {
      if (!seen[field]) return reader.error_here(missing_field(shape.keys[field]));
    }
    if (auto s = reader.end_object(); !s) return s.error();
    return record;
  }
  if (c && *c == '[') {
    if (auto s = reader.enter(); !s) return s.error();
    bool first = true;
    for (std::size_t field = 0; field < shape.keys.size(); ++field) {
      auto more = reader.next_element(first);
      if (!more) return more.error();
      if (!*more) {
        if (field < shape.required)
          return reader.error_here(invalid_length(field, shape.array_name));
        break;
      }
      if (auto s = shape.read_field(record, field, reader); !s) return s.error();
    }
    if (auto s = reader.end_array(); !s) return s.error();
    return record;
  }
  auto found = reader.describe_next();
  if (!found) return found.error();
  return reader.error_here(invalid_type(*found, shape.name));
}

template <class T>
Result<T> parse_record_text(std::string_view text, const TextRecordShape<T>& shape) {
  if (!utf8::is_valid(text)) return fail(std::string(kNotUtf8));
  TextReader reader(text);
  auto record = read_record(reader, shape);
  if (!record) return record.error();
  if (auto end = reader.finish(); !end) return end.error();
  return record;
}

}  // namespace zl::json
