#pragma once
// Deep equality of records over their field lists, for tests and checks.
//
//   recordsEqual(a, b)       true when every field matches, nested records,
//                            shared targets and list elements compared by value
//   firstDifference(a, b)    "" when equal, else the path of the first field
//                            that differs, e.g. "useZhuangbeiArray[1].name"
//
// Floats compare by value (NaN equals NaN). Two none shared records are
// equal; none and a record are not. A graph with cycles is safe: a pair of
// targets already under comparison counts as equal.
#include <cmath>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/records/Fields.h"

namespace qmgame::records {

namespace detail {

template <class C>
struct FieldComparer {
  C& c;
  const std::string& base;
  bool eq = true;
  template <class F>
  void operator()(const char* name, const F& fa, const F& fb) {
    if (!eq) return;
    eq = c.same(base.empty() ? std::string(name) : base + "." + name, fa, fb);
  }
};

struct Comparer {
  std::string path;  // of the first difference
  std::set<std::pair<const void*, const void*>> open;

  template <class T>
  bool same(const std::string& at, const T& a, const T& b) {
    if constexpr (is_shared_v<T>) {
      if (!a || !b) return note(at, !a && !b);
      const auto key = std::make_pair(static_cast<const void*>(a.get()),
                                      static_cast<const void*>(b.get()));
      if (a.get() == b.get() || open.count(key)) return true;
      open.insert(key);
      const bool eq = same(at, *a, *b);
      open.erase(key);
      return eq;
    } else if constexpr (Record<T>) {
      FieldComparer<Comparer> v{*this, at};
      forEachFieldPair(a, b, v);
      return v.eq;
    } else if constexpr (is_vector_v<T>) {
      if (a.size() != b.size()) return note(at + ".size", false);
      for (std::size_t i = 0; i < a.size(); ++i)
        if (!same(at + "[" + std::to_string(i) + "]", a[i], b[i])) return false;
      return true;
    } else if constexpr (is_optional_v<T>) {
      if (!a || !b) return note(at, !a && !b);
      return same(at, *a, *b);
    } else if constexpr (std::is_floating_point_v<T>) {
      return note(at, a == b || (std::isnan(a) && std::isnan(b)));
    } else {
      static_assert(is_scalar_field_v<T>, "unsupported field type");
      return note(at, a == b);
    }
  }

  bool note(const std::string& at, bool eq) {
    if (!eq && path.empty()) path = at.empty() ? "(record)" : at;
    return eq;
  }
};

}  // namespace detail

template <Record T>
bool recordsEqual(const T& a, const T& b) {
  detail::Comparer c;
  return c.same(std::string(), a, b);
}

template <Record T>
std::string firstDifference(const T& a, const T& b) {
  detail::Comparer c;
  c.same(std::string(), a, b);
  return c.path;
}

}  // namespace qmgame::records
