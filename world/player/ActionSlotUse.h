#pragma once
// ActionSlotUse: what one slot of the action bar checks before it uses its
// skill or potion (life, its own cooldown, mana), and the cooldown it then
// runs. The HUD's slot view keeps one per slot and moves it with the slot's
// content (a dragged skill takes its cooldown along); the script action
// "cast SLOT" uses the same rules.
//
//   ActionSlotUse slot;                       // a fresh slot cools for 1 s
//   slot.UseSkill(player, skill.get(), 1, engine::Time::time());
//
// Refusals toast through the player's message outlet: "技能在CD中!!",
// "灵力不足!!", "丹药在CD中!!". Exactly the cost in mana is enough; the
// mana is paid by the cast itself, not here.
#include <cstdint>
#include <string>

#include "gamedata/QmSkillInfo.h"
#include "gamedata/QmYpInfo.h"

namespace qmgame {

class PlayerControl;

class ActionSlotUse {
 public:
  enum class Result { used, dead, cooling, noMana, empty };

  float cooldownDuration = 1;
  float cooldownInitTime = 0;
  bool m_IsCooldown = false;

  // A slot made at `now` starts with its 1-s cooldown.
  explicit ActionSlotUse(float now = 0) : cooldownInitTime(now) { UpdateCooldown(now); }

  // The skill of the slot with id `skillViewId`; a melee skill casts nothing.
  Result UseSkill(PlayerControl& player, const QmSkillInfo* skill, int32_t skillViewId, float now);
  // The potion of the slot; nothing while the player is dead.
  Result UseYaoping(PlayerControl& player, const QmYpInfo* potion, float now);

  // The per-frame update: whether the cooldown still runs.
  void UpdateCooldown(float now) { m_IsCooldown = cooldownDuration - (now - cooldownInitTime) > 0; }
  float remaining(float now) const;

 private:
  void StartCooldown(float seconds, float now);
};

}  // namespace qmgame
