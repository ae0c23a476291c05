#pragma once
// TextReader: the JSON lexer that every reader stands on. It walks the text
// once, keeps the nesting depth (at most 128 levels) and words its errors as
// "<what> at line L column C": lines count from 1, the column is the number
// of bytes of that line up to and including the byte at which the failure
// was noticed (an empty text fails at line 1 column 0).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/json_value.hpp"
#include "model/result.hpp"

namespace zl::json {

inline constexpr int kMaxDepth = 128;

class TextReader {
 public:
  explicit TextReader(std::string_view text) : text_(text) {}

  // Skips space, tab, LF and CR; returns the next byte without taking it,
  // or nothing at the end of the text.
  std::optional<char> peek();
  void advance() { ++pos_; }

  // `message` with the position of the last byte taken.
  Error error_here(std::string_view message) const;
  // `message` with the position of the next byte (the one peek() returned).
  Error error_at_peek(std::string_view message) const;
  // Adds the position of the last byte taken to a reason that has none.
  Error with_position(const Error& reason) const { return error_here(reason.message); }

  // Takes '[' or '{' (the next byte) and enters one level of nesting.
  Status enter();
  void leave() { --depth_; }

  // Inside an array whose '[' was taken: true when an element follows (the
  // reader then stands before it), false at ']' (not taken).
  Result<bool> next_element(bool& first);
  // Inside an object whose '{' was taken: the next key (escapes decoded),
  // or nothing at '}' (not taken). read_colon() must follow a key.
  Result<std::optional<std::string>> next_key(bool& first);
  Status read_colon();
  // Ends an array after its last wanted element: takes ']', else fails with
  // "trailing comma" or "trailing characters".
  Status end_array();
  // Takes '}' (next_key returned nothing before).
  Status end_object();
  // After the top value: only white space may follow.
  Status finish();

  // Scalars, at their first byte (after peek()).
  Result<std::string> read_string();  // at '"'
  Result<Value> read_number();        // at '-' or a digit
  // Any value, parsed; objects keep the last of repeated keys.
  Result<Value> read_value();
  // Any value, checked and dropped.
  Status skip_value();
  // Takes the next scalar and describes it for an "invalid type" error
  // ("sequence" / "map" for a container, which is not taken).
  Result<std::string> describe_next();

 private:
  Error error_at(std::size_t end_offset, std::string_view message) const;
  Status read_literal(std::string_view rest);
  Status read_escape(std::string& out);
  Result<unsigned> read_hex4();

  std::string_view text_;
  std::size_t pos_ = 0;
  int depth_ = 0;
};

}  // namespace zl::json
