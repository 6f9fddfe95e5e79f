#pragma once
// A named user variable of a creature controller, stored as text, of one of
// three kinds. The built creatures define none; states may rewrite them
// through their extras' `variables` and CheckVariableTrigger reads them.
//
//   CreatureMindVariable v{"Rage", CreatureMindVariable::VarType::Float, "0"};
//   v.SetFloat(v.GetFloatValue() + 1);   // "1"
//   CreatureMindVariable{}.GetBoolValue()  // true: "MyVar", Boolean, "True"
//
// Rules: GetFloatValue and GetIntValue read the whole text (blanks around it
// allowed) and give 0 when it is no such number; GetBoolValue is true for
// "true" and "True" only.
#include <charconv>
#include <string>
#include <string_view>

namespace CreatureMind {

struct CreatureMindVariable {
  enum class VarType { Float = 0, Integer = 1, Boolean = 2 };
  using Type = VarType;

  std::string name = "MyVar";
  VarType varType = VarType::Boolean;
  std::string value = "True";

  CreatureMindVariable() = default;
  CreatureMindVariable(std::string n, VarType t, std::string v) : name(std::move(n)), varType(t), value(std::move(v)) {}

  bool IsFloat() const { return varType == VarType::Float; }
  bool IsInteger() const { return varType == VarType::Integer; }
  bool IsBoolean() const { return varType == VarType::Boolean; }

  float GetFloatValue() const {
    const std::string_view s = Trimmed();
    float f = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), f);
    return (r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty()) ? f : 0.0f;
  }
  int GetIntValue() const {
    std::string_view s = Trimmed();
    if (s.starts_with('+')) s.remove_prefix(1);
    int i = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), i);
    return (r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty()) ? i : 0;
  }
  bool GetBoolValue() const { return value == "true" || value == "True"; }

  // Kept for the state's variable changes: the number as its shortest text.
  float GetFloat() const { return GetFloatValue(); }
  void SetFloat(float f) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    value.assign(buf, r.ptr);
  }

 private:
  std::string_view Trimmed() const {
    std::string_view s = value;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
  }
};

}  // namespace CreatureMind
