#pragma once
// JSON of records, driven by their field lists (Fields.h).
//
// Writing: one object per record, members in field-list order, every field
// written (defaults too); nested records as objects, vectors as arrays; a
// none shared record or optional as null; enums as their integers; 32-bit
// floats as the shortest text that reads back to the same float, with ".0"
// on whole numbers (1 -> 1.0, 0.2f -> 0.2). Text as dumpCompact writes it:
// no spaces, Chinese raw, only the quotation mark, the backslash and
// control characters escaped.
//
// Reading is tolerant: unknown members are ignored, a missing member keeps
// the field's current value (the constructor's default on a new record),
// null into a text gives "", into a vector an empty vector, into a nested
// record a default record, into a shared record or an optional none. A value
// of the wrong type (null into a number or truth value, a negative number
// into an unsigned field, a number out of the field's range, a fraction into
// an integer) throws RecordReadError naming the field; callers turn it into
// their own error text; so does a list of more than kMaxListLength elements
// (no play comes near it; a longer one is a damaged or hostile file). A
// record with a member afterFieldsRead() has it called once its fields are
// read (e.g. to pad a fixed-size slot array, or to clamp a setting).
//
// toJsonText writes the text straight from the record, without building a
// JSON value first (the save store's writer); RecordJsonRead.h reads records
// straight from a parsed document (the save store's reader). Both follow the
// rules above and give exactly what toJson / fromJson give.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/records/Fields.h"

namespace qmgame::records {

using Json = nlohmann::ordered_json;

// The longest list a record reads.
inline constexpr std::size_t kMaxListLength = 10000;

class RecordReadError : public std::runtime_error {
 public:
  explicit RecordReadError(const std::string& what) : std::runtime_error(what) {}
};

// The double whose shortest text is the shortest text of f (so that the JSON
// library writes 0.2f as 0.2, not 0.20000000298023224).
double floatForJson(float f);

// Compact text of a JSON value: no whitespace, non-ASCII raw; invalid UTF-8
// in a text is replaced by U+FFFD instead of failing.
std::string dumpCompact(const Json& j);

namespace detail {

[[noreturn]] void throwRead(const char* name, const char* expected, const Json& got);

template <class T>
Json scalarToJson(const T& value) {
  using U = std::remove_const_t<T>;
  if constexpr (std::is_same_v<U, bool>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<U>) {
    return Json(static_cast<std::underlying_type_t<U>>(value));
  } else if constexpr (std::is_same_v<U, float>) {
    return Json(floatForJson(value));
  } else if constexpr (std::is_same_v<U, SharedText>) {
    return Json(value.str());
  } else {
    return Json(value);
  }
}

// The integer field value of a stored number, or nothing when it does not
// fit the field.
template <class I>
bool integerFromUnsigned(uint64_t u, I& out) {
  if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
  out = static_cast<I>(u);
  return true;
}
template <class I>
bool integerFromSigned(int64_t s, I& out) {
  using Lim = std::numeric_limits<I>;
  if constexpr (std::is_signed_v<I>) {
    if (s < static_cast<int64_t>(Lim::min()) || s > static_cast<int64_t>(Lim::max())) return false;
  } else {
    if (s < 0 || static_cast<uint64_t>(s) > static_cast<uint64_t>(Lim::max())) return false;
  }
  out = static_cast<I>(s);
  return true;
}
template <class I>
bool integerFromDouble(double d, I& out) {
  // A whole number written with a fraction part (3.0) is accepted. The upper
  // bound is exclusive: 2^63 is a double but not an int64_t.
  using Lim = std::numeric_limits<I>;
  const double top = std::ldexp(1.0, Lim::digits);
  if (!std::isfinite(d) || std::trunc(d) != d || d >= top) return false;
  if (std::is_signed_v<I> ? d < -top : d < 0) return false;
  out = static_cast<I>(d);
  return true;
}

template <class I>
I readInteger(const char* name, const Json& j) {
  I out{};
  if (j.is_number_unsigned()) {
    if (integerFromUnsigned(j.get<uint64_t>(), out)) return out;
  } else if (j.is_number_integer()) {
    if (integerFromSigned(j.get<int64_t>(), out)) return out;
  } else if (j.is_number_float()) {
    if (integerFromDouble(j.get<double>(), out)) return out;
  }
  throwRead(name, std::is_signed_v<I> ? "an integer" : "an unsigned integer", j);
}

// A float field value of a stored double; false when it is out of range.
template <class T>
bool floatFromDouble(double d, T& out) {
  if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return false;
  out = static_cast<T>(d);
  return true;
}

template <class T>
void scalarFromJson(const char* name, const Json& j, T& out) {
  if constexpr (is_text_field_v<T>) {
    if (j.is_null()) {
      out.clear();
    } else if (j.is_string()) {
      out = j.get_ref<const std::string&>();
    } else {
      throwRead(name, "a text", j);
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) throwRead(name, "true or false", j);
    out = j.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<T>(readInteger<std::underlying_type_t<T>>(name, j));
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) throwRead(name, "a number", j);
    if (!floatFromDouble(j.get<double>(), out)) throwRead(name, "a number in range", j);
  } else {
    out = readInteger<T>(name, j);
  }
}

struct Writer;
struct Reader;

}  // namespace detail

template <Record T>
Json toJson(const T& record);

template <Record T>
void fromJson(const Json& j, T& record);

namespace detail {

template <class T>
Json valueToJson(const T& value) {
  using U = std::remove_const_t<T>;
  if constexpr (is_shared_v<U>) {
    if (!value) return Json(nullptr);
    return toJson(*value);
  } else if constexpr (Record<U>) {
    return toJson(value);
  } else if constexpr (is_vector_v<U>) {
    Json arr = Json::array();
    for (const auto& e : value) arr.push_back(valueToJson(e));
    return arr;
  } else if constexpr (is_optional_v<U>) {
    if (!value) return Json(nullptr);
    return valueToJson(*value);
  } else {
    static_assert(is_scalar_field_v<U>, "unsupported field type");
    return scalarToJson(value);
  }
}

template <class T>
void valueFromJson(const char* name, const Json& j, T& out) {
  if constexpr (is_shared_v<T>) {
    if (j.is_null()) {
      out.reset();
      return;
    }
    auto fresh = std::make_shared<shared_target_t<T>>();
    fromJson(j, *fresh);
    out = std::move(fresh);
  } else if constexpr (Record<T>) {
    if (j.is_null()) {
      out = T{};
      return;
    }
    fromJson(j, out);
  } else if constexpr (is_vector_v<T>) {
    if (j.is_null()) {
      out.clear();
      return;
    }
    if (!j.is_array()) throwRead(name, "a list", j);
    if (j.size() > kMaxListLength) throwRead(name, "a list of at most 10000 elements", j);
    T fresh;
    fresh.reserve(j.size());
    for (const auto& e : j) {
      fresh.emplace_back();
      valueFromJson(name, e, fresh.back());
    }
    out = std::move(fresh);
  } else if constexpr (is_optional_v<T>) {
    if (j.is_null()) {
      out.reset();
      return;
    }
    typename T::value_type fresh{};
    valueFromJson(name, j, fresh);
    out = std::move(fresh);
  } else {
    static_assert(is_scalar_field_v<T>, "unsupported field type");
    scalarFromJson(name, j, out);
  }
}

struct Writer {
  Json::object_t& obj;
  template <class F>
  void operator()(const char* name, const F& value) {
    // Field names are unique within a list: append without the map's search.
    static_cast<std::vector<std::pair<const std::string, Json>>&>(obj).emplace_back(
        name, valueToJson(value));
  }
};

using Members = std::vector<std::pair<const std::string, Json>>;  // ordered_map's storage

struct Reader {
  const Members& obj;
  std::size_t cursor = 0;  // stored members usually follow the list order

  const Json* find(const char* name) {
    if (cursor < obj.size() && obj[cursor].first == name) return &obj[cursor++].second;
    for (std::size_t k = 0; k < obj.size(); ++k) {
      if (obj[k].first == name) {
        cursor = k + 1;
        return &obj[k].second;
      }
    }
    return nullptr;
  }

  template <class F>
  void operator()(const char* name, F& value) {
    if (const Json* j = find(name)) valueFromJson(name, *j, value);
  }
};

}  // namespace detail

// The record as a JSON object.
template <Record T>
Json toJson(const T& record) {
  Json j = Json::object();
  detail::Writer w{j.get_ref<Json::object_t&>()};
  forEachField(record, w);
  return j;
}

// Reads a JSON object into an existing record (see the rules above). A
// value that is not an object throws RecordReadError.
template <Record T>
void fromJson(const Json& j, T& record) {
  if (!j.is_object()) detail::throwRead("(record)", "an object", j);
  detail::Reader r{static_cast<const detail::Members&>(j.get_ref<const Json::object_t&>())};
  forEachField(record, r);
  if constexpr (requires { record.afterFieldsRead(); }) record.afterFieldsRead();
}

// A new record (constructor defaults) read from a JSON object.
template <Record T>
T recordFromJson(const Json& j) {
  T record{};
  fromJson(j, record);
  return record;
}

namespace detail {

// The output of the text writer: a string grown in large steps, written
// through a plain pointer.
class TextOut {
 public:
  explicit TextOut(std::string& s) : s_(s), n_(s.size()) {}
  ~TextOut() { s_.resize(n_); }
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;
  // Room for `extra` more bytes; returns where they go.
  char* room(std::size_t extra) {
    if (n_ + extra > s_.size()) s_.resize(std::max(2 * s_.size(), n_ + extra + 4096));
    return s_.data() + n_;
  }
  void advance(std::size_t k) { n_ += k; }
  void put(char c) {
    *room(1) = c;
    ++n_;
  }
  void put(std::string_view t) {
    std::memcpy(room(t.size()), t.data(), t.size());
    n_ += t.size();
  }

 private:
  std::string& s_;
  std::size_t n_;
};

// Text pieces exactly as dumpCompact writes them.
void appendText(TextOut& out, std::string_view text);  // quoted and escaped
void appendDouble(TextOut& out, double d);             // non-finite: null
inline void appendFloat(TextOut& out, float f) { appendDouble(out, floatForJson(f)); }
template <class I>
void appendInteger(TextOut& out, I value) {
  char* p = out.room(24);
  out.advance(static_cast<std::size_t>(std::to_chars(p, p + 24, value).ptr - p));
}

// `"name":` for each field of a record type, made once.
std::vector<std::string> quotedNames(const std::vector<std::string>& names);
template <Record T>
const std::vector<std::string>& quotedNamesOf() {
  static const std::vector<std::string> names = quotedNames(fieldNames<T>());
  return names;
}

template <class T>
void appendValue(TextOut& out, const T& value);

struct TextWriter {
  TextOut& out;
  const std::vector<std::string>& names;
  std::size_t i = 0;
  template <class F>
  void operator()(const char*, const F& value) {
    if (i) out.put(',');
    out.put(names[i++]);
    appendValue(out, value);
  }
};

template <Record T>
void appendRecord(TextOut& out, const T& record) {
  out.put('{');
  TextWriter w{out, quotedNamesOf<T>()};
  forEachField(record, w);
  out.put('}');
}

template <class T>
void appendValue(TextOut& out, const T& value) {
  using U = std::remove_const_t<T>;
  if constexpr (is_shared_v<U>) {
    if (value)
      appendRecord(out, *value);
    else
      out.put("null");
  } else if constexpr (Record<U>) {
    appendRecord(out, value);
  } else if constexpr (is_vector_v<U>) {
    out.put('[');
    bool first = true;
    for (const auto& e : value) {
      if (!first) out.put(',');
      first = false;
      appendValue(out, e);
    }
    out.put(']');
  } else if constexpr (is_optional_v<U>) {
    if (value)
      appendValue(out, *value);
    else
      out.put("null");
  } else if constexpr (is_text_field_v<U>) {
    appendText(out, static_cast<const std::string&>(value));
  } else if constexpr (std::is_same_v<U, bool>) {
    out.put(value ? std::string_view("true") : std::string_view("false"));
  } else if constexpr (std::is_enum_v<U>) {
    appendInteger(out, static_cast<std::underlying_type_t<U>>(value));
  } else if constexpr (std::is_same_v<U, float>) {
    appendFloat(out, value);
  } else if constexpr (std::is_floating_point_v<U>) {
    appendDouble(out, static_cast<double>(value));
  } else {
    static_assert(std::is_integral_v<U>, "unsupported field type");
    appendInteger(out, value);
  }
}

}  // namespace detail

// Compact JSON text of a record: the same text as dumpCompact(toJson(record)),
// written without building the JSON value.
template <Record T>
std::string toJsonText(const T& record) {
  std::string out;
  {
    detail::TextOut o(out);
    detail::appendRecord(o, record);
  }
  return out;
}

// A text as dumpCompact writes it: quoted, escaped, bytes that are not UTF-8
// replaced.
inline std::string quotedJsonText(std::string_view text) {
  std::string out;
  {
    detail::TextOut o(out);
    detail::appendText(o, text);
  }
  return out;
}

// A record read from JSON text; a text that is not JSON throws
// RecordReadError as well.
template <Record T>
T recordFromJsonText(const std::string& text) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const Json::parse_error& e) {
    throw RecordReadError(std::string("not JSON: ") + e.what());
  }
  return recordFromJson<T>(j);
}

}  // namespace qmgame::records
