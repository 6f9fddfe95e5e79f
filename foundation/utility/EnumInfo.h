#pragma once
// What the kits know of an enumeration: its members in declaration order,
// each with its name and an optional display name, and whether it is a flag
// set. An enumeration takes part by specialising EnumInfo:
//
//   enum class Weather { Sun, Rain };
//   template <> struct qmgame::EnumInfo<Weather> {
//     static constexpr bool isFlags = false;
//     static constexpr std::array<EnumMember<Weather>, 2> members{{{Weather::Sun, "Sun", "晴"}, {Weather::Rain, "Rain", nullptr}}};
//   };
//
// Rules: a display name of nullptr means the member has none.
#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

namespace qmgame {

template <class T>
struct EnumMember {
  T value;
  const char* name;
  const char* displayName = nullptr;
};

template <class T>
struct EnumInfo;  // specialised per enumeration

template <class T>
concept DescribedEnum = std::is_enum_v<T> && requires {
  EnumInfo<T>::members;
  EnumInfo<T>::isFlags;
};

// The member's name; nothing for a value that is no member.
template <DescribedEnum T>
std::optional<std::string_view> EnumName(T value) {
  for (const auto& m : EnumInfo<T>::members)
    if (m.value == value) return std::string_view(m.name);
  return std::nullopt;
}

// The member of that name; nothing for an unknown name.
template <DescribedEnum T>
std::optional<T> EnumParse(std::string_view name) {
  for (const auto& m : EnumInfo<T>::members)
    if (name == m.name) return m.value;
  return std::nullopt;
}

}  // namespace qmgame
