#pragma once
// Typed readers over a parsed Value (the argument mode), with the reader
// error texts: "invalid type: {found}, expected {what}", "invalid value:
// integer `-1`, expected u64", "missing field `k`", "invalid length …".
// Failures carry the reason only, no position.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/json_describe.hpp"
#include "model/json_value.hpp"
#include "model/result.hpp"

namespace zl::json {

// A JSON string, any content ("a string").
Result<std::string> read_string(const Value& value);
// A JSON integer token from 0 to 2^64-1 ("u64"): a negative integer is an
// invalid value, a float (fraction, exponent, too large) an invalid type.
Result<std::uint64_t> read_u64(const Value& value);
// Like read_u64 up to 2^32-1; larger integers: "invalid value: integer `n`, expected u32".
Result<std::uint32_t> read_u32(const Value& value);
// true or false ("a boolean").
Result<bool> read_bool(const Value& value);
// An array ("a sequence") of strings; the first bad element fails the list.
Result<std::vector<std::string>> read_string_list(const Value& value);

// An array ("a sequence") whose elements `read_element` reads in order.
template <class T, class ReadElement>
Result<std::vector<T>> read_list(const Value& value, ReadElement read_element);

// How a record is read: from an object by key (keys visited in ascending
// byte order, unknown keys skipped), or from an array by position.
template <class T>
struct RecordShape {
  std::string_view name;                   // "struct GameManifest"
  std::string_view array_name;             // "struct GameManifest with 7 elements"
  std::span<const std::string_view> keys;  // declaration order
  std::size_t required;                    // the first `required` keys are required
  // Reads field number `field` of the record from `value`.
  Status (*read_field)(T& record, std::size_t field, const Value& value);
};

// Reads a record by the shape; optional fields left out keep the value that
// T's default constructor gives them.
template <class T>
Result<T> read_record(const Value& value, const RecordShape<T>& shape);

}  // namespace zl::json

#include "model/json_fields.inl"
