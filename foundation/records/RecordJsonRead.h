#pragma once
// Records read straight from a parsed JSON document (simdjson's DOM), by the
// same rules as fromJson in RecordJson.h: unknown members ignored, missing
// ones left as they are, null into a text, list or record gives empty, a
// value that does not fit its field throws RecordReadError, lists longer than
// kMaxListLength are refused. A member named twice counts with its last value.
//
//   JsonDocument doc = JsonDocument::Parse(text);      // throws RecordReadError
//   PlayerData p;
//   records::fromElement(doc.root(), p);
//
// The elements belong to their document and are valid while it lives.
#include <simdjson.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/records/RecordJson.h"

namespace qmgame::records {

using JsonElement = simdjson::dom::element;

// One parsed JSON text. Nesting deeper than kMaxDepth levels (records are a
// few levels deep) is refused, so nothing that walks the document can run
// out of stack.
class JsonDocument {
 public:
  static constexpr size_t kMaxDepth = 64;
  // Throws RecordReadError on anything but one JSON value (a leading UTF-8
  // byte-order mark is skipped).
  static JsonDocument Parse(std::string_view text);
  // The same on text with simdjson's padding behind it (no copy is made).
  static JsonDocument ParsePadded(const simdjson::padded_string& text);
  JsonElement root() const { return root_; }

 private:
  std::shared_ptr<simdjson::dom::parser> parser_;
  JsonElement root_;
};

// The compact text of an element as the parser saw it (numbers and texts in
// simdjson's own spelling; for tests and tools, not for the save files).
std::string elementText(JsonElement e);

namespace detail {

[[noreturn]] void throwElement(const char* name, const char* expected, JsonElement got);

// The position of each field name in a record type's list.
class FieldIndex {
 public:
  explicit FieldIndex(std::vector<std::string> names);
  FieldIndex(const FieldIndex&) = delete;  // the index points into names_
  FieldIndex& operator=(const FieldIndex&) = delete;
  size_t size() const { return names_.size(); }
  const std::string& name(size_t i) const { return names_[i]; }
  // The position of `name`, or size() when the type has no such field.
  size_t find(std::string_view name) const {
    const auto it = index_.find(name);
    return it == index_.end() ? names_.size() : it->second;
  }

 private:
  std::vector<std::string> names_;
  std::unordered_map<std::string_view, size_t> index_;
};

template <Record T>
const FieldIndex& fieldIndexOf() {
  static const FieldIndex index(fieldNames<T>());
  return index;
}

template <class I>
I integerFromElement(const char* name, JsonElement e) {
  using simdjson::dom::element_type;
  I out{};
  switch (e.type()) {
    case element_type::INT64:
      if (integerFromSigned(e.get_int64().value_unsafe(), out)) return out;
      break;
    case element_type::UINT64:
      if (integerFromUnsigned(e.get_uint64().value_unsafe(), out)) return out;
      break;
    case element_type::DOUBLE:
      if (integerFromDouble(e.get_double().value_unsafe(), out)) return out;
      break;
    default:
      break;
  }
  throwElement(name, std::is_signed_v<I> ? "an integer" : "an unsigned integer", e);
}

template <class T>
void scalarFromElement(const char* name, JsonElement e, T& out) {
  using simdjson::dom::element_type;
  if constexpr (is_text_field_v<T>) {
    if (e.type() == element_type::STRING) {
      out = e.get_string().value_unsafe();
    } else if (e.is_null()) {
      out.clear();
    } else {
      throwElement(name, "a text", e);
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    if (e.type() != element_type::BOOL) throwElement(name, "true or false", e);
    out = e.get_bool().value_unsafe();
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<T>(integerFromElement<std::underlying_type_t<T>>(name, e));
  } else if constexpr (std::is_floating_point_v<T>) {
    double d;
    switch (e.type()) {
      case element_type::DOUBLE: d = e.get_double().value_unsafe(); break;
      case element_type::INT64: d = static_cast<double>(e.get_int64().value_unsafe()); break;
      case element_type::UINT64: d = static_cast<double>(e.get_uint64().value_unsafe()); break;
      default: throwElement(name, "a number", e);
    }
    if (!floatFromDouble(d, out)) throwElement(name, "a number in range", e);
  } else {
    out = integerFromElement<T>(name, e);
  }
}

template <Record T>
void recordFromElement(JsonElement e, T& record);

template <class T>
void valueFromElement(const char* name, JsonElement e, T& out) {
  if constexpr (is_shared_v<T>) {
    if (e.is_null()) {
      out.reset();
      return;
    }
    auto fresh = std::make_shared<shared_target_t<T>>();
    recordFromElement(e, *fresh);
    out = std::move(fresh);
  } else if constexpr (Record<T>) {
    if (e.is_null()) {
      out = T{};
      return;
    }
    recordFromElement(e, out);
  } else if constexpr (is_vector_v<T>) {
    if (e.is_null()) {
      out.clear();
      return;
    }
    if (e.type() != simdjson::dom::element_type::ARRAY) throwElement(name, "a list", e);
    const simdjson::dom::array arr = e.get_array().value_unsafe();
    const size_t n = arr.size();
    if (n > kMaxListLength) throwElement(name, "a list of at most 10000 elements", e);
    T fresh;
    fresh.reserve(n);
    for (JsonElement x : arr) {
      fresh.emplace_back();
      valueFromElement(name, x, fresh.back());
    }
    out = std::move(fresh);
  } else if constexpr (is_optional_v<T>) {
    if (e.is_null()) {
      out.reset();
      return;
    }
    typename T::value_type fresh{};
    valueFromElement(name, e, fresh);
    out = std::move(fresh);
  } else {
    static_assert(is_scalar_field_v<T>, "unsupported field type");
    scalarFromElement(name, e, out);
  }
}

// Reads the stored member of each field, found beforehand in one pass over
// the stored object.
struct ElementReader {
  const JsonElement* found;  // by field position; null type where absent
  const bool* present;
  size_t i = 0;
  template <class F>
  void operator()(const char* name, F& value) {
    const size_t k = i++;
    if (present[k]) valueFromElement(name, found[k], value);
  }
};

inline constexpr size_t kMaxRecordFields = 128;

template <Record T>
void recordFromElement(JsonElement e, T& record) {
  if (e.type() != simdjson::dom::element_type::OBJECT) throwElement("(record)", "an object", e);
  const FieldIndex& index = fieldIndexOf<T>();
  static_assert(sizeof(JsonElement) <= 32);
  if (index.size() > kMaxRecordFields) throw std::logic_error("record with too many fields");
  std::array<JsonElement, kMaxRecordFields> found;
  std::array<bool, kMaxRecordFields> present{};
  size_t next = 0;  // stored members usually follow the list order
  const simdjson::dom::object obj = e.get_object().value_unsafe();
  for (const simdjson::dom::key_value_pair kv : obj) {
    size_t k;
    if (next < index.size() && kv.key == index.name(next))
      k = next;
    else
      k = index.find(kv.key);
    if (k == index.size()) continue;
    found[k] = kv.value;
    present[k] = true;
    next = k + 1;
  }
  ElementReader r{found.data(), present.data()};
  forEachField(record, r);
  if constexpr (requires { record.afterFieldsRead(); }) record.afterFieldsRead();
}

}  // namespace detail

// Reads a JSON object element into an existing record (see the rules above).
template <Record T>
void fromElement(JsonElement e, T& record) {
  detail::recordFromElement(e, record);
}

}  // namespace qmgame::records
