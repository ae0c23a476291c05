/*
 * Looks up object members and turns a Value tree into compact JSON text. to_compact starts an
 * empty string and hands it to write_compact, which switches on the kind and calls itself for
 * elements and members. Strings and keys go through append_quoted, floats through append_double.
 * The helpers only append to the string they are given, so the order of calls is the order of the
 * text.
 */
#include "model/json_value.hpp"

#include <cmath>

#include "model/shortest_digits.hpp"

namespace zl::json {

// The pointer leads into this Value's own map, so it must not be used after the member or the
// Value is gone.
const Value* Value::find(std::string_view key) const {
  if (!is_object()) return nullptr;
  const auto& object = as_object();
  auto it = object.find(key);
  return it == object.end() ? nullptr : &it->second;
}

void append_quoted(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out.push_back(kHex[byte >> 4]);
          out.push_back(kHex[byte & 0xF]);
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
}

void append_double(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  // Zero leaves early because shortest_digits takes only non-zero values; signbit is needed since
  // -0.0 compares equal to 0.
  if (value == 0) {
    out += std::signbit(value) ? "-0.0" : "0.0";
    return;
  }
  // Shortest round-trip digits, then laid out the way JSON writers commonly
  // do: plain decimals for moderate exponents, d.ddde±x outside them.
  const ShortestDigits shortest = shortest_digits(value);
  const std::string& digits = shortest.digits;
  if (shortest.negative) out.push_back('-');
  const int length = static_cast<int>(digits.size());
  const int point = shortest.point;  // digits before the decimal point
  // Whole numbers: 1000 has digits "1" and point 4, so three zeros and ".0" follow. 1e16 has point
  // 17 and falls through to the exponent form.
  if (point >= length && point <= 16) {
    out += digits;
    out.append(static_cast<std::size_t>(point - length), '0');
    out += ".0";
  } else if (point > 0 && point <= 16) {
    out.append(digits, 0, static_cast<std::size_t>(point));
    out.push_back('.');
    // The point falls inside the digits: "125" with point 2 gives 12.5.
    out.append(digits, static_cast<std::size_t>(point));
  } else if (point > -5 && point <= 0) {
    // 0.00001 has digits "1" and point -4, giving four zeros after "0."; 0.000001 has point -5 and
    // is written 1e-6.
    out += "0.";
    out.append(static_cast<std::size_t>(-point), '0');
    out += digits;
  } else {
    out.push_back(digits[0]);
    if (length > 1) {
      out.push_back('.');
      out.append(digits, 1);
    }
    out.push_back('e');
    // One digit stands before the point here, so the exponent is one less: "15" with point -6
    // gives 1.5e-7.
    out += std::to_string(point - 1);
  }
}

namespace {

void write_compact(std::string& out, const Value& value) {
  switch (value.kind()) {
    case Kind::null:
      out += "null";
      break;
    case Kind::boolean:
      out += value.as_bool() ? "true" : "false";
      break;
    case Kind::u64:
      out += std::to_string(value.as_u64());
      break;
    case Kind::i64:
      out += std::to_string(value.as_i64());
      break;
    case Kind::f64:
      append_double(out, value.as_f64());
      break;
    case Kind::string:
      append_quoted(out, value.as_string());
      break;
    case Kind::array: {
      out.push_back('[');
      bool first = true;
      for (const auto& element : value.as_array()) {
        if (!first) out.push_back(',');
        first = false;
        write_compact(out, element);
      }
      out.push_back(']');
      break;
    }
    case Kind::object: {
      out.push_back('{');
      bool first = true;
      for (const auto& [key, member] : value.as_object()) {
        if (!first) out.push_back(',');
        first = false;
        append_quoted(out, key);
        out.push_back(':');
        write_compact(out, member);
      }
      out.push_back('}');
      break;
    }
  }
}

}  // namespace

std::string to_compact(const Value& value) {
  std::string out;
  write_compact(out, value);
  return out;
}

}  // namespace zl::json
