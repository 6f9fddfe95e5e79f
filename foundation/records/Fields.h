#pragma once
// Field lists of plain data records.
//
// A record is a class with public data fields that lists them once, in
// declaration order, through a member template:
//
//   struct QmThing {
//     int32_t id = 0;
//     std::string name;
//     std::vector<std::shared_ptr<QmOther>> others;
//     template <class V> void fields(V& v) {
//       QM_FIELD(id);
//       QM_FIELD(name);
//       QM_FIELD(others);
//     }
//   };
//
// A derived record lists its own fields first and then calls the base's list:
//
//   template <class V> void fields(V& v) { QM_FIELD(extra); QmThing::fields(v); }
//
// The list is the one truth about a record's stored shape: JSON writing and
// reading (RecordJson.h), equality (RecordEquality.h) and deep copies are all
// visitors over it. Records are copyable (the copy constructor is the shallow
// copy) and default-constructible.
//
// Field types a record may hold ("kinds"):
//   scalar   bool, int32_t, uint32_t, int64_t, float, double, a scoped enum
//            (stored as its integer), std::string, SharedText (a text copies
//            share, stored as a std::string)
//   record   a nested record held by value
//   shared   std::shared_ptr<R>, R a record; may be none (nullptr)
//   vector   std::vector<E>, E any kind (scalars, texts, records, shared)
//   optional std::optional<E>, E any kind; nullopt is "none" (e.g. a list
//            that is not there at all, as opposed to an empty one)
//
// Writing a visitor: a visitor is any object callable as
//     v(const char* name, T& value)
// for every field type T; usually one member template that branches on the
// kind with the traits below:
//
//   struct MyVisitor {
//     template <class T> void operator()(const char* name, T& value) {
//       using namespace qmgame::records;
//       if constexpr (is_shared_v<T>) { if (value) forEachField(*value, *this); }
//       else if constexpr (Record<T>) { forEachField(value, *this); }
//       else if constexpr (is_vector_v<T>) { for (auto& e : value) (*this)(name, e); }
//       else if constexpr (is_optional_v<T>) { if (value) (*this)(name, *value); }
//       else { /* scalar: is_scalar_field_v<T> */ }
//     }
//   };
//   forEachField(record, visitor);
//
// forEachField on a const record hands the visitor const references.
// Elements of vectors and optionals are not fields: a visitor reaches them by
// calling itself (as above) or through its own helper. Field lists follow the
// static type: a std::shared_ptr<Base> holding a derived record is visited as
// a Base.
//
// A deep copy that keeps shared references and cycles: shallow-copy a record
// (copy constructor), then visit the copy and replace every shared field (and
// every shared element of a vector/optional) by the copy of its target, kept
// in a map from source address to copy; nested records by value are visited
// in place.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/records/SharedText.h"

// Lists one field under its own name (inside a record's fields(v)).
#define QM_FIELD(member) v(#member, member)

namespace qmgame::records {

namespace detail {
struct AnyFieldProbe {
  template <class T>
  void operator()(const char*, T&) {}
};
}  // namespace detail

// A type with a field list.
template <class T>
concept Record = std::is_class_v<T> && requires(T& t, detail::AnyFieldProbe& p) { t.fields(p); };

template <class T>
struct is_shared : std::false_type {};
template <class R>
struct is_shared<std::shared_ptr<R>> : std::bool_constant<Record<std::remove_const_t<R>>> {};
// std::shared_ptr<R> with R a record.
template <class T>
inline constexpr bool is_shared_v = is_shared<std::remove_const_t<T>>::value;

template <class T>
struct is_vector : std::false_type {};
template <class E, class A>
struct is_vector<std::vector<E, A>> : std::true_type {};
template <class T>
inline constexpr bool is_vector_v = is_vector<std::remove_const_t<T>>::value;

template <class T>
struct is_optional : std::false_type {};
template <class E>
struct is_optional<std::optional<E>> : std::true_type {};
template <class T>
inline constexpr bool is_optional_v = is_optional<std::remove_const_t<T>>::value;

template <class T>
struct shared_target {};
template <class R>
struct shared_target<std::shared_ptr<R>> {
  using type = R;
};
// R of std::shared_ptr<R>.
template <class T>
using shared_target_t = typename shared_target<std::remove_const_t<T>>::type;

// A text field: std::string or SharedText.
template <class T>
inline constexpr bool is_text_field_v =
    std::is_same_v<std::remove_const_t<T>, std::string> || std::is_same_v<std::remove_const_t<T>, SharedText>;

// bool, the integer types, float, double, enums and the texts.
template <class T>
inline constexpr bool is_scalar_field_v =
    std::is_arithmetic_v<std::remove_const_t<T>> || std::is_enum_v<std::remove_const_t<T>> || is_text_field_v<T>;

namespace detail {
template <class V>
struct ConstVisitor {
  V& v;
  template <class T>
  void operator()(const char* name, T& value) {
    v(name, std::as_const(value));
  }
};
}  // namespace detail

// Calls v(name, field) for every field of the record, in list order.
template <Record T, class V>
void forEachField(T& record, V& v) {
  record.fields(v);
}

// The same on a const record: the visitor gets const references.
template <Record T, class V>
void forEachField(const T& record, V& v) {
  detail::ConstVisitor<V> cv{v};
  const_cast<T&>(record).fields(cv);
}

namespace detail {
template <class From, class To>
using copy_const_t = std::conditional_t<std::is_const_v<From>, const To, To>;

struct FieldAddresses {
  std::vector<void*> out;
  template <class F>
  void operator()(const char*, F& value) {
    out.push_back(const_cast<void*>(static_cast<const void*>(&value)));
  }
};

template <class A, class B, class V>
struct PairVisitor {
  V& v;
  const std::vector<void*>& other;
  std::size_t i = 0;
  template <class F>
  void operator()(const char* name, F& fa) {
    copy_const_t<B, F>& fb = *static_cast<F*>(other[i++]);
    copy_const_t<A, F>& ra = fa;
    v(name, ra, fb);
  }
};
}  // namespace detail

// Walks two records of the same type side by side: v(name, fieldOfA,
// fieldOfB) for every field, in list order. Either side may be const (the
// visitor then gets a const reference for that side), e.g. equality over
// (const&, const&) or a copy into a destination over (T&, const T&).
template <class A, class B, class V>
  requires Record<std::remove_const_t<A>> &&
           std::is_same_v<std::remove_const_t<A>, std::remove_const_t<B>>
void forEachFieldPair(A& a, B& b, V& v) {
  using T = std::remove_const_t<A>;
  detail::FieldAddresses addresses;
  const_cast<T&>(b).fields(addresses);
  detail::PairVisitor<A, B, V> pair{v, addresses.out};
  const_cast<T&>(a).fields(pair);
}

namespace detail {
struct FieldNameCollector {
  std::vector<std::string> out;
  template <class F>
  void operator()(const char* name, F&) {
    out.emplace_back(name);
  }
};
}  // namespace detail

// Names of a record type's fields in list order (also the JSON keys).
template <Record T>
std::vector<std::string> fieldNames() {
  detail::FieldNameCollector names;
  T probe{};
  forEachField(probe, names);
  return names.out;
}

template <Record T>
std::size_t fieldCount() {
  return fieldNames<T>().size();
}

}  // namespace qmgame::records
