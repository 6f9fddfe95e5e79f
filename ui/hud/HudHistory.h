#pragma once
// What the playing screen has shown lately: the toasts and the floating combat
// numbers, newest last, at most kKeep of each. Read by the "hud" section of a
// script's dump, since a toast has faded long before anyone looks.
//
//   HudHistory::NoteToast("灵力不足!!");
//   nlohmann::json j = HudHistory::Describe();  // {"toasts": [...], "numbers": [...]}
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace qmgame {

class HudHistory {
 public:
  static constexpr std::size_t kKeep = 64;

  static void NoteToast(const std::string& text, bool big = false);
  // `owner` names the fighter whose overhead canvas showed the number.
  static void NoteNumber(const std::string& owner, const std::string& text);

  static std::vector<std::string> toasts();
  static std::vector<std::string> numbers();
  static nlohmann::json Describe();
  static void Clear();
};

}  // namespace qmgame
