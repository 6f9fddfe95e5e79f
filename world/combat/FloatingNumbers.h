#pragma once
// FloatingNumbers: the numbers that rise over a fighter's head (damage,
// critical hits, element damage, regeneration). The HUD's floating-number
// component implements it; the player controller and the creature
// controllers find it on their own object or its children.
//
//   if (auto* n = go->GetComponentInChildren<FloatingNumbers>()) n->ShowHpTextDamage(120);
//
// Each call shows one text at once; the texts are the fixed prefixes below
// followed by the number in decimal.
#include <cstdint>
#include <string>

namespace qmgame {

class FloatingNumbers {
 public:
  virtual ~FloatingNumbers() = default;

  virtual void ShowHpTextDamage(int32_t damage) = 0;   // "-" + damage, with the hit flash
  virtual void ShowHpText(const std::string& text) = 0;  // any text ("躲闪", "冰-" + damage)
  virtual void ShowBaojiDamage(int32_t damage) = 0;    // "暴击-" + damage
  virtual void ShowDuDamage(int32_t damage) = 0;       // "毒-" + damage
  virtual void ShowLeiDamage(int32_t damage) = 0;      // "雷-" + damage
  virtual void ShowFireDamage(int32_t damage) = 0;     // "火-" + damage
  virtual void ShowAddHpDamage(int32_t amount) = 0;    // "+" + amount
  virtual void ShowAddMpDamage(int32_t amount) = 0;    // "+" + amount
};

}  // namespace qmgame
