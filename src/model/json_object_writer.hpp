#pragma once
// ObjectWriter: writes one compact JSON object member by member, in the
// order the members are given, straight into a text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/json_value.hpp"

namespace zl::json {

class ObjectWriter {
 public:
  explicit ObjectWriter(std::string& out) : out_(out) { out_.push_back('{'); }
  ObjectWriter(const ObjectWriter&) = delete;
  ObjectWriter& operator=(const ObjectWriter&) = delete;

  ObjectWriter& text(std::string_view key, std::string_view value) {
    append_quoted(key_(key), value);
    return *this;
  }
  // null when absent.
  ObjectWriter& optional_text(std::string_view key, const std::optional<std::string>& value) {
    if (value) return text(key, *value);
    key_(key) += "null";
    return *this;
  }
  ObjectWriter& number(std::string_view key, std::uint64_t value) {
    key_(key) += std::to_string(value);
    return *this;
  }
  ObjectWriter& boolean(std::string_view key, bool value) {
    key_(key) += value ? "true" : "false";
    return *this;
  }
  // A member whose value is already JSON text.
  ObjectWriter& raw(std::string_view key, std::string_view json) {
    key_(key) += json;
    return *this;
  }
  void close() { out_.push_back('}'); }

 private:
  std::string& key_(std::string_view key) {
    if (!first_) out_.push_back(',');
    first_ = false;
    append_quoted(out_, key);
    out_.push_back(':');
    return out_;
  }

  std::string& out_;
  bool first_ = true;
};

}  // namespace zl::json
