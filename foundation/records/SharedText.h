#pragma once
// A record's text field that copies of the record share: equal texts hold one
// counted copy (engine::SharedName), so copying a record copies a pointer per
// such field, and a write gives only the written record a new text. It reads
// as a std::string and is stored (JSON, equality, deep copies) exactly as one.
//
//   SharedText name = row.name;          // the row's text, not a copy of it
//   name = "玩家" + name;                 // a new text for this record alone
//   label->SetText(name + "-灵兽");       // reads as a std::string
//
// Rules: the text itself never changes in place (there is no mutable
// access); use str() where a std::string_view or a template wants the text.
#include <concepts>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/SharedName.h"

namespace qmgame {

class SharedText {
 public:
  SharedText() = default;
  SharedText(std::string_view text) : text_(text) {}  // NOLINT: reads as the text
  SharedText(const std::string& text) : text_(text) {}  // NOLINT
  SharedText(const char* text) : text_(std::string_view(text)) {}  // NOLINT

  const std::string& str() const { return text_.str(); }
  operator const std::string&() const { return str(); }  // NOLINT

  bool empty() const { return str().empty(); }
  std::size_t size() const { return str().size(); }
  const char* c_str() const { return str().c_str(); }
  std::size_t find(std::string_view part, std::size_t from = 0) const { return str().find(part, from); }
  std::size_t find_last_of(std::string_view any) const { return str().find_last_of(any); }
  std::string substr(std::size_t pos, std::size_t count = std::string::npos) const { return str().substr(pos, count); }
  void clear() { text_ = engine::SharedName(); }

  friend bool operator==(const SharedText& a, const SharedText& b) { return a.str() == b.str(); }
  template <class T>
    requires std::convertible_to<const T&, std::string_view>
  friend bool operator==(const SharedText& a, const T& b) {
    return std::string_view(a.str()) == std::string_view(b);
  }

  friend std::ostream& operator<<(std::ostream& out, const SharedText& t) { return out << t.str(); }

  friend std::string operator+(const SharedText& a, const SharedText& b) { return a.str() + b.str(); }
  template <class T>
    requires std::convertible_to<const T&, std::string_view>
  friend std::string operator+(const SharedText& a, const T& b) {
    std::string out = a.str();
    out += std::string_view(b);
    return out;
  }
  template <class T>
    requires std::convertible_to<const T&, std::string_view>
  friend std::string operator+(const T& a, const SharedText& b) {
    std::string out(std::string_view{a});
    out += b.str();
    return out;
  }

 private:
  engine::SharedName text_;
};

}  // namespace qmgame
