#pragma once
// The game's log front: wraps each message in the colour, size and tag of its
// level and writes it to the engine log. While the engine log is switched off
// (engine::Log::SetEnabled(false)) every line is dropped.
//
//   QmLog::Info("global init");
//   QmLog::Log(42);                 // any value with a text form
#include <atomic>
#include <charconv>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace qmgame {

class QmLog {
 public:
  // Silences all four operations while false.
  static inline std::atomic<bool> openLog{true};

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  // A missing text is the empty text.
  static void Info(const char* message) { Info(std::string_view(message ? message : "")); }
  static void Warning(const char* message) { Warning(std::string_view(message ? message : "")); }
  static void Error(const char* message) { Error(std::string_view(message ? message : "")); }

  // As Info, with the value's text form (see ToText).
  template <class T>
  static void Log(const T& value) {
    if (!openLog.load(std::memory_order_relaxed)) return;
    try {
      Info(ToText(value));
    } catch (...) {
      // Logging never fails its caller (a throwing ToString included).
    }
  }
  static void Log(const char* message) { Info(message); }
  static void Log(std::nullptr_t) { Info(std::string_view()); }

  // Text forms: texts as they are (a null text is empty); "True"/"False";
  // a char as itself; integers in decimal;
  // floats as the shortest text that reads back to the same value; an enum as
  // its integer; a type with ToString() through it; a pointer or shared_ptr
  // through its target, none as the empty text.
  template <class T>
  static std::string ToText(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_pointer_v<U> && std::is_same_v<std::remove_cv_t<std::remove_pointer_t<U>>, char>) {
      return value ? std::string(value) : std::string();
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<U, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_same_v<U, char>) {
      return std::string(1, value);
    } else if constexpr (std::is_arithmetic_v<U>) {
      char buf[64];
      auto r = std::to_chars(buf, buf + sizeof buf, value);
      return std::string(buf, r.ptr);
    } else if constexpr (std::is_enum_v<U>) {
      return ToText(static_cast<std::underlying_type_t<U>>(value));
    } else if constexpr (requires { value.ToString(); }) {
      return std::string(value.ToString());
    } else if constexpr (std::is_pointer_v<U> || requires { value.get(); *value; }) {
      return value ? ToText(*value) : std::string();
    } else {
      static_assert(sizeof(U) == 0, "QmLog::Log: no text form for this type");
    }
  }
};

}  // namespace qmgame
