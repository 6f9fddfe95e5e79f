/*
 * Works from the member table of EnumInfo, or for the number conversions from the underlying type
 * alone. Next and Previous sort a copy of the members on each call, find the given value in it and
 * step one place. The conversions accept every enumeration at compile time and compare the
 * underlying type at run time, so a mismatch shows up as an exception and not as a build error.
 */
#pragma once
// Operations over a described enumeration (see EnumInfo.h).
//
//   EnumExtensions::Next(Weather::Rain)            // Weather::Sun (wraps)
//   EnumExtensions::GetInspectorName(Weather::Sun) // "晴"
//   EnumExtensions::ToInt(Weather::Sun)            // 0; an enum over another type is an ArgumentError
//
// Rules: Next and Previous walk the members in value order (ascending) and
// wrap around; a value that is no member gives the first (Next) or the last
// (Previous) member.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "foundation/utility/ArgumentError.h"
#include "foundation/utility/EnumInfo.h"

namespace qmgame {

struct EnumExtensions {
  template <DescribedEnum T>
  static std::string GetInspectorName(T value) {
    // The search goes on past a matching member without a display name, so a second member of the
    // same value can supply one.
    for (const auto& m : EnumInfo<T>::members)
      if (m.value == value && m.displayName) return m.displayName;
    throw InvalidOperationError("No attributes where found on the enum value " + ValueText(value) + ".");
  }

  template <DescribedEnum T>
  static T Next(T value) {
    const auto sorted = SortedValues<T>();
    const auto it = std::find(sorted.begin(), sorted.end(), value);
    // The -1 for a value that is no member makes i + 1 equal 0, the first member. With three
    // members, index 2 gives 3 >= 3 and wraps to 0.
    const std::ptrdiff_t i = it == sorted.end() ? -1 : it - sorted.begin();
    const std::ptrdiff_t next = i + 1 >= static_cast<std::ptrdiff_t>(sorted.size()) ? 0 : i + 1;
    return sorted[static_cast<size_t>(next)];
  }

  template <DescribedEnum T>
  static T Previous(T value) {
    const auto sorted = SortedValues<T>();
    const auto it = std::find(sorted.begin(), sorted.end(), value);
    const std::ptrdiff_t i = it == sorted.end() ? -1 : it - sorted.begin();
    // Index 0 and the -1 of a non-member both fall below zero here (-1 and -2), so with three
    // members both lead to index 2, the last.
    const std::ptrdiff_t prev = i - 1 < 0 ? static_cast<std::ptrdiff_t>(sorted.size()) - 1 : i - 1;
    return sorted[static_cast<size_t>(prev)];
  }

  template <class T>
    requires std::is_enum_v<T>
  static uint8_t ToByte(T value) {
    if (!std::is_same_v<std::underlying_type_t<T>, uint8_t>)
      throw ArgumentError("value", "Underlying type of enum value isn't byte.");
    return static_cast<uint8_t>(value);
  }
  template <class T>
    requires std::is_enum_v<T>
  static char ToChar(T value) {
    // char, signed char and unsigned char are three distinct types, so only an enumeration
    // declared over plain char passes.
    if (!std::is_same_v<std::underlying_type_t<T>, char>)
      throw ArgumentError("value", "Underlying type of enum value isn't char.");
    return static_cast<char>(value);
  }
  template <class T>
    requires std::is_enum_v<T>
  static int32_t ToInt(T value) {
    if (!std::is_same_v<std::underlying_type_t<T>, int32_t>)
      throw ArgumentError("value", "Underlying type of enum value isn't int.");
    return static_cast<int32_t>(value);
  }

 private:
  template <DescribedEnum T>
  static std::string ValueText(T value) {
    if (auto n = EnumName(value)) return std::string(*n);
    // A value outside the member table has no name, so the message shows its number.
    return std::to_string(static_cast<long long>(value));
  }
  template <DescribedEnum T>
  static auto SortedValues() {
    std::array<T, EnumInfo<T>::members.size()> v{};
    for (size_t i = 0; i < v.size(); ++i) v[i] = EnumInfo<T>::members[i].value;
    // Members declared with values 4, 1, 2 come out as 1, 2, 4; those of equal value keep their
    // declaration order.
    std::stable_sort(v.begin(), v.end(), [](T a, T b) {
      return static_cast<std::underlying_type_t<T>>(a) < static_cast<std::underlying_type_t<T>>(b);
    });
    return v;
  }
};

}  // namespace qmgame
