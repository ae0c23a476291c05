#pragma once

namespace zl::json {

template <class T, class ReadElement>
Result<std::vector<T>> read_list(const Value& value, ReadElement read_element) {
  if (!value.is_array()) return fail(invalid_type(describe(value), "a sequence"));
  std::vector<T> out;
  out.reserve(value.as_array().size());
  for (const auto& element : value.as_array()) {
    Result<T> item = read_element(element);
    if (!item) return item.error();
    out.push_back(std::move(item).value());
  }
  return out;
}

template <class T>
Result<T> read_record(const Value& value, const RecordShape<T>& shape) {
  T record{};
  if (value.is_object()) {
    std::vector<bool> seen(shape.keys.size(), false);
    for (const auto& [key, member] : value.as_object()) {
      for (std::size_t field = 0; field < shape.keys.size(); ++field) {
        if (shape.keys[field] != key) continue;
        if (auto read = shape.read_field(record, field, member); !read) return read.error();
        seen[field] = true;
        break;
      }
    }
    for (std::size_t field = 0; field < shape.required; ++field) {
      if (!seen[field]) return fail(missing_field(shape.keys[field]));
    }
    return record;
  }
  if (value.is_array()) {
    const auto& elements = value.as_array();
    for (std::size_t field = 0; field < shape.keys.size(); ++field) {
      if (field >= elements.size()) {
        if (field < shape.required) return fail(invalid_length(elements.size(), shape.array_name));
        break;
      }
      if (auto read = shape.read_field(record, field, elements[field]); !read) return read.error();
    }
    if (elements.size() > shape.keys.size()) {
      return fail(invalid_length(elements.size(), "fewer elements in array"));
    }
    return record;
  }
  return fail(invalid_type(describe(value), shape.name));
}

}  // namespace zl::json
