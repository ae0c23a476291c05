/*
 * Reads JSON from a text in one forward pass over a shared cursor, pos_. Containers follow a fixed
 * order: enter takes the opening bracket, next_element or next_key is asked before each item,
 * read_colon follows a key, and end_array or end_object takes the closing bracket and calls leave.
 * read_value builds a Value this way, while skip_value walks the same grammar and keeps nothing.
 * Errors take their line and column from the cursor, so the place where a method leaves pos_
 * before failing is part of its result.
 */
#include "model/json_text_reader.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

#include "model/json_describe.hpp"
#include "model/utf8.hpp"

namespace zl::json {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Decimal position of the first significant digit of a number token, to
// tell an overflow from an underflow when the double conversion fails.
long decimal_magnitude(std::string_view token) {
  std::size_t i = token.front() == '-' ? 1 : 0;
  long integer_digits = 0;
  long leading_fraction_zeros = 0;
  bool significant = false;
  for (; i < token.size() && is_digit(token[i]); ++i) {
    // Leading zeros add no magnitude, so "0.5" has no integer digits and its fraction decides.
    if (token[i] != '0' || significant) {
      significant = true;
      ++integer_digits;
    }
  }
  if (i < token.size() && token[i] == '.') {
    for (++i; i < token.size() && is_digit(token[i]); ++i) {
      if (significant) continue;
      if (token[i] == '0') {
        ++leading_fraction_zeros;
      } else {
        significant = true;
      }
    }
  }
  long exponent = 0;
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    bool negative = false;
    if (token[i] == '+' || token[i] == '-') negative = token[i++] == '-';
    for (; i < token.size(); ++i) {
      // The cap keeps long exponents from overflowing: the largest intermediate value is
      // 1000000009, which fits even a 32-bit long.
      exponent = std::min<long>(exponent * 10 + (token[i] - '0'), 100000000L);
    }
    if (negative) exponent = -exponent;
  }
  // "1e400" gives 1 + 400 = 401, an overflow, and "0.001e-400" gives -400 - 2 = -402, an
  // underflow.
  return integer_digits > 0 ? integer_digits + exponent : exponent - leading_fraction_zeros;
}

}  // namespace

// Moves the cursor over white space and leaves it on the byte it returns, without consuming that
// byte. At the end of the text it returns nothing and pos_ equals the text size.
std::optional<char> TextReader::peek() {
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return c;
    ++pos_;
  }
  return std::nullopt;
}

Error TextReader::error_at(std::size_t end_offset, std::string_view message) const {
  end_offset = std::min(end_offset, text_.size());
  std::size_t line = 1;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < end_offset; ++i) {
    if (text_[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  }
  std::string out(message);
  out += " at line " + std::to_string(line) + " column " + std::to_string(end_offset - line_start);
  return fail(std::move(out));
}

Error TextReader::error_here(std::string_view message) const { return error_at(pos_, message); }

// For a byte that was peeked but not consumed: the extra 1 includes it in the column. At the end
// of the text error_at clamps the offset back.
Error TextReader::error_at_peek(std::string_view message) const {
  return error_at(pos_ + 1, message);
}

// Expects the cursor on the opening bracket. The depth is tested before the bracket is consumed,
// and a refused level is taken back so that depth_ counts only levels entered.
Status TextReader::enter() {
  if (++depth_ > kMaxDepth) {
    --depth_;
    return error_at_peek("recursion limit exceeded");
  }
  ++pos_;
  return {};
}

// True means that an element follows and the cursor stands on its first byte; false means that a
// closing bracket is next, left for end_array to consume. The caller keeps one flag for each
// container and starts it as true, so no comma is demanded before the first element.
Result<bool> TextReader::next_element(bool& first) {
  auto c = peek();
  if (!c) return error_at_peek("EOF while parsing a list");
  if (*c == ']') return false;
  if (!first) {
    if (*c != ',') return error_at_peek("expected `,` or `]`");
    ++pos_;
    c = peek();
    if (!c) return error_at_peek("EOF while parsing a value");
    // A bracket straight after a comma has to be caught here, or the next call would take "[1,]"
    // for a finished list.
    if (*c == ']') return error_at_peek("trailing comma");
  }
  first = false;
  return true;
}

// Has three outcomes: an error, an empty optional when the closing brace is next, or the decoded
// key with the cursor just behind its closing quote. The brace stays for end_object, and the flag
// works as in next_element.
Result<std::optional<std::string>> TextReader::next_key(bool& first) {
  auto c = peek();
  if (!c) return error_at_peek("EOF while parsing an object");
  if (*c == '}') return std::optional<std::string>();
  if (!first) {
    if (*c != ',') return error_at_peek("expected `,` or `}`");
    ++pos_;
    c = peek();
    if (!c) return error_at_peek("EOF while parsing a value");
    if (*c == '}') return error_at_peek("trailing comma");
  }
  first = false;
  if (*c != '"') return error_at_peek("key must be a string");
  auto key = read_string();
  if (!key) return key.error();
  return std::optional<std::string>(std::move(key).value());
}

Status TextReader::read_colon() {
  auto c = peek();
  if (!c) return error_at_peek("EOF while parsing an object");
  if (*c != ':') return error_at_peek("expected `:`");
  ++pos_;
  return {};
}

// read_value and skip_value arrive here with the closing bracket next. The other branches serve a
// caller that stops before the list is used up, and tell a lone trailing comma from further
// elements.
Status TextReader::end_array() {
  auto c = peek();
  if (!c) return error_at_peek("EOF while parsing a list");
  if (*c == ']') {
    ++pos_;
    leave();
    return {};
  }
  if (*c == ',') {
    ++pos_;
    auto after = peek();
    if (after && *after == ']') return error_at_peek("trailing comma");
    return error_at_peek("trailing characters");
  }
  return error_at_peek("trailing characters");
}

Status TextReader::end_object() {
  auto c = peek();
  if (!c) return error_at_peek("EOF while parsing an object");
  if (*c == '}') {
    ++pos_;
    leave();
    return {};
  }
  if (*c == ',') return error_at_peek("trailing comma");
  return error_at_peek("trailing characters");
}

Status TextReader::finish() {
  if (peek()) return error_at_peek("trailing characters");
  return {};
}

// Reads exactly four hex digits after the "u", most significant first, so "00e9" gives 0xE9. The
// cursor moves past each byte before it is judged, so an error position includes the bad byte.
Result<unsigned> TextReader::read_hex4() {
  unsigned value = 0;
  for (int i = 0; i < 4; ++i) {
    if (pos_ >= text_.size()) return error_here("EOF while parsing a string");
    const char c = text_[pos_++];
    unsigned digit;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<unsigned>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<unsigned>(c - 'A' + 10);
    } else {
      return error_here("invalid escape");
    }
    value = value * 16 + digit;
  }
  return value;
}

// Expects the backslash to be consumed already and appends the decoded character to out as UTF-8.
Status TextReader::read_escape(std::string& out) {
  if (pos_ >= text_.size()) return error_here("EOF while parsing a string");
  const char c = text_[pos_++];
  switch (c) {
    case '"':
      out.push_back('"');
      return {};
    case '\\':
      out.push_back('\\');
      return {};
    case '/':
      out.push_back('/');
      return {};
    case 'b':
      out.push_back('\b');
      return {};
    case 'f':
      out.push_back('\f');
      return {};
    case 'n':
      out.push_back('\n');
      return {};
    case 'r':
      out.push_back('\r');
      return {};
    case 't':
      out.push_back('\t');
      return {};
    case 'u':
      break;
    default:
      return error_here("invalid escape");
  }
  auto first = read_hex4();
  if (!first) return first.error();
  unsigned cp = *first;
  if (cp >= 0xDC00 && cp <= 0xDFFF) return error_here("lone leading surrogate in hex escape");
  // A high surrogate is only half a character, so a second escape must follow at once.
  if (cp >= 0xD800 && cp <= 0xDBFF) {
    if (pos_ + 1 >= text_.size() || text_[pos_] != '\\' || text_[pos_ + 1] != 'u') {
      pos_ = std::min(pos_ + 1, text_.size());
      return error_here("unexpected end of hex escape");
    }
    pos_ += 2;
    auto second = read_hex4();
    if (!second) return second.error();
    if (*second < 0xDC00 || *second > 0xDFFF)
      return error_here("lone leading surrogate in hex escape");
    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    cp = 0x10000 + ((cp - 0xD800) << 10) + (*second - 0xDC00);
  }
  utf8::append(out, static_cast<char32_t>(cp));
  return {};
}

// Expects the cursor on the opening quote, which it skips without a test. Unescaped runs are
// copied in one piece, and the scan stops only at a quote, a backslash, a control byte or the end
// of the text.
Result<std::string> TextReader::read_string() {
  ++pos_;  // the opening quote
  std::string out;
  while (true) {
    const std::size_t start = pos_;
    while (pos_ < text_.size()) {
      const auto byte = static_cast<unsigned char>(text_[pos_]);
      if (byte == '"' || byte == '\\' || byte < 0x20) break;
      ++pos_;
    }
    out.append(text_.substr(start, pos_ - start));
    if (pos_ >= text_.size()) return error_here("EOF while parsing a string");
    const char c = text_[pos_++];
    if (c == '"') return out;
    if (c == '\\') {
      if (auto escaped = read_escape(out); !escaped) return escaped.error();
      continue;
    }
    return error_here("control character (\\u0000-\\u001F) found while parsing a string");
  }
}

// Expects the cursor on a minus sign or a digit. Checks the JSON grammar by hand first, since
// from_chars accepts forms that JSON forbids, such as "01" or "1.". Nonnegative integers become
// u64, negative ones i64, and whatever has a fraction or exponent, or doesn't fit, becomes a
// double.
Result<Value> TextReader::read_number() {
  const std::size_t start = pos_;
  const bool negative = text_[pos_] == '-';
  if (negative) ++pos_;
  auto digit_at = [&](std::size_t i) { return i < text_.size() && is_digit(text_[i]); };
  if (!digit_at(pos_)) {
    // Steps over the offending byte so that error_here counts it, but not past the end of the
    // text.
    pos_ = std::min(pos_ + 1, text_.size());
    return error_here("invalid number");
  }
  if (text_[pos_] == '0') {
    ++pos_;
    // A zero may not be followed by another digit; the cursor is still on that digit, hence
    // error_at_peek.
    if (digit_at(pos_)) return error_at_peek("invalid number");
  } else {
    while (digit_at(pos_)) ++pos_;
  }
  bool is_float = false;
  if (pos_ < text_.size() && text_[pos_] == '.') {
    is_float = true;
    ++pos_;
    if (!digit_at(pos_)) {
      pos_ = std::min(pos_ + 1, text_.size());
      return error_here("invalid number");
    }
    while (digit_at(pos_)) ++pos_;
  }
  if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
    is_float = true;
    ++pos_;
    if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
    if (!digit_at(pos_)) {
      pos_ = std::min(pos_ + 1, text_.size());
      return error_here("invalid number");
    }
    while (digit_at(pos_)) ++pos_;
  }
  const std::string_view token = text_.substr(start, pos_ - start);
  if (!is_float) {
    const std::string_view digits = negative ? token.substr(1) : token;
    std::uint64_t magnitude = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // An integer that doesn't fit 64 bits falls through to the double conversion:
    // 18446744073709551616 is read as a float.
    if (ec == std::errc() && ptr == digits.data() + digits.size()) {
      if (!negative) return Value(magnitude);
      constexpr std::uint64_t kI64Limit = std::uint64_t{1} << 63;
      if (magnitude == 0) return Value(-0.0);  // "-0" reads as the float -0.0
      // The magnitude 2^63 is valid only as the i64 minimum. It is returned directly because it
      // has no positive i64 counterpart to negate.
      if (magnitude <= kI64Limit) {
        return Value(magnitude == kI64Limit ? std::numeric_limits<std::int64_t>::min()
                                            : -static_cast<std::int64_t>(magnitude));
      }
    }
  }
  double value = 0;
  auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  // from_chars reports the same error for too large and too small and leaves value unset, so the
  // token's magnitude decides: too large fails, too small becomes a zero with the token's sign.
  if (ec == std::errc::result_out_of_range) {
    if (decimal_magnitude(token) > 0) return error_here("number out of range");
    value = negative ? -0.0 : 0.0;
  } else if (ec != std::errc() || ptr != token.data() + token.size()) {
    return error_here("invalid number");
  }
  return Value(value);
}

// The caller has already matched the first letter, so only the rest is compared. What follows the
// word isn't looked at: in "nullx" the x is left for the next step to reject.
Status TextReader::read_literal(std::string_view rest) {
  ++pos_;
  for (char expected : rest) {
    if (pos_ >= text_.size()) return error_here("EOF while parsing a value");
    if (text_[pos_++] != expected) return error_here("expected ident");
  }
  return {};
}

// Chooses the reader from the first significant byte and calls itself for nested values; the depth
// limit in enter bounds that recursion.
Result<Value> TextReader::read_value() {
  auto c = peek();
  if (!c) return error_at_peek("EOF while parsing a value");
  switch (*c) {
    case 'n':
      if (auto s = read_literal("ull"); !s) return s.error();
      return Value();
    case 't':
      if (auto s = read_literal("rue"); !s) return s.error();
      return Value(true);
    case 'f':
      if (auto s = read_literal("alse"); !s) return s.error();
      return Value(false);
    case '"': {
      auto text = read_string();
      if (!text) return text.error();
      return Value(std::move(text).value());
    }
    case '[': {
      if (auto s = enter(); !s) return s.error();
      Array array;
      bool first = true;
      while (true) {
        auto more = next_element(first);
        if (!more) return more.error();
        if (!*more) break;
        auto element = read_value();
        if (!element) return element.error();
        array.push_back(std::move(element).value());
      }
      if (auto s = end_array(); !s) return s.error();
      return Value(std::move(array));
    }
    case '{': {
      if (auto s = enter(); !s) return s.error();
      Object object;
      bool first = true;
      while (true) {
        auto key = next_key(first);
        if (!key) return key.error();
        if (!*key) break;
        if (auto s = read_colon(); !s) return s.error();
        auto member = read_value();
        if (!member) return member.error();
        // A repeated key replaces the earlier member, so {"a":1,"a":2} keeps 2.
        object.insert_or_assign(std::move(**key), std::move(member).value());
      }
      if (auto s = end_object(); !s) return s.error();
      return Value(std::move(object));
    }
    default:
      if (*c == '-' || is_digit(*c)) return read_number();
      return error_at_peek("expected value");
  }
}

// Accepts and rejects the same texts as read_value and leaves the cursor in the same place, so a
// change to the grammar must be made in both. Strings and numbers are still fully read, which
// means a bad escape or an out-of-range number fails even in a skipped value.
Status TextReader::skip_value() {
  auto c = peek();
  if (!c) return error_at_peek("EOF while parsing a value");
  switch (*c) {
    case 'n':
      return read_literal("ull");
    case 't':
      return read_literal("rue");
    case 'f':
      return read_literal("alse");
    case '"': {
      auto text = read_string();
      if (!text) return text.error();
      return {};
    }
    case '[': {
      if (auto s = enter(); !s) return s;
      bool first = true;
      while (true) {
        auto more = next_element(first);
        if (!more) return more.error();
        if (!*more) break;
        if (auto s = skip_value(); !s) return s;
      }
      return end_array();
    }
    case '{': {
      if (auto s = enter(); !s) return s;
      bool first = true;
      while (true) {
        auto key = next_key(first);
        if (!key) return key.error();
        if (!*key) break;
        if (auto s = read_colon(); !s) return s;
        if (auto s = skip_value(); !s) return s;
      }
      return end_object();
    }
    default:
      if (*c == '-' || is_digit(*c)) {
        auto number = read_number();
        if (!number) return number.error();
        return {};
      }
      return error_at_peek("expected value");
  }
}

// Names the next value for a type error. A scalar is consumed, so a following error_here points to
// its end: for 42 where a string is expected, column 2. Arrays and objects are named from their
// bracket alone and the cursor stays in front of it, so their contents are not checked.
Result<std::string> TextReader::describe_next() {
  auto c = peek();
  if (!c) return error_at_peek("EOF while parsing a value");
  if (*c == '[') return std::string("sequence");
  if (*c == '{') return std::string("map");
  if (*c == 'n' || *c == 't' || *c == 'f' || *c == '"' || *c == '-' || is_digit(*c)) {
    auto value = read_value();
    if (!value) return value.error();
    return describe(*value);
  }
  return error_at_peek("expected value");
}

}  // namespace zl::json
