#pragma once
// A named user variable of a creature controller, stored as text (the built
// creatures define none; states may rewrite them through their `variables`).
//
//   CreatureMindVariable v{"Rage", CreatureMindVariable::Type::Float, "0"};
//   v.SetFloat(v.GetFloat() + 1);   // "1"
#include <charconv>
#include <string>

namespace CreatureMind {

struct CreatureMindVariable {
  enum class Type { Float = 0, Integer = 1, Boolean = 2 };
  std::string name = "MyVar";
  Type type = Type::Boolean;
  std::string value = "True";

  // The value as a number (0 when the text is none).
  float GetFloat() const {
    float f = 0;
    std::from_chars(value.data(), value.data() + value.size(), f);
    return f;
  }
  void SetFloat(float f) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    value.assign(buf, r.ptr);
  }
};

}  // namespace CreatureMind
