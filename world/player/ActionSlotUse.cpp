/*
 * Gates one action bar slot: each use checks the player and the slot's cooldown, hands the cast or
 * drink to PlayerControl, then starts a new cooldown. Time comes in as now, so all calls on a slot
 * must use the same clock.
 */
#include "world/player/ActionSlotUse.h"

#include <algorithm>

#include "foundation/QmLog.h"
#include "gamedata/StatMath.h"
#include "world/player/PlayerControl.h"

namespace qmgame {

// With a duration of 8 started at 100, the result is 5 at 103 and 0 from 108 on.
float ActionSlotUse::remaining(float now) const { return std::max(0.0f, cooldownDuration - (now - cooldownInitTime)); }

void ActionSlotUse::StartCooldown(float seconds, float now) {
  UpdateCooldown(now);
  // A cooldown still running is neither restarted nor lengthened.
  if (m_IsCooldown) return;
  cooldownDuration = seconds;
  cooldownInitTime = now;
  m_IsCooldown = true;
}

ActionSlotUse::Result ActionSlotUse::UseSkill(PlayerControl& player, const QmSkillInfo* skill, int32_t skillViewId,
                                              float now) {
  const auto& me = player.useZbplayerInfo;
  if (!me || me->curHp <= 0) return Result::dead;
  UpdateCooldown(now);
  if (m_IsCooldown) {
    player.showMessageTip("技能在CD中!!");
    return Result::cooling;
  }
  if (!skill) return Result::empty;
  // The cost grows with level: a skillMp of 5 at level 10 needs 50, so 49 is refused.
  if (me->curMp < stat::mul(skill->skillMp, me->level)) {
    player.showMessageTip("灵力不足!!");
    return Result::noMana;
  }
  QmLog::Info("use skill");
  player.Shoot();
  switch (skill->skillType) {
    case QmSkillType::buff: player.SkillBuffTime(skill->name, skillViewId); break;
    case QmSkillType::range: player.SkillRangeTime(skill->name, skillViewId); break;
    case QmSkillType::one: player.SkillOneTime(skill->name, skillViewId); break;
    case QmSkillType::kongda: player.SkillKongDaTime(skill->name, skillViewId); break;
    // Nothing is cast, yet Shoot has run and the cooldown below still starts.
    case QmSkillType::no: break;
  }
  // A skillCd below 1 starts no cooldown, so the slot can be used again at once.
  if (skill->skillCd >= 1) StartCooldown(static_cast<float>(skill->skillCd), now);
  return Result::used;
}

ActionSlotUse::Result ActionSlotUse::UseYaoping(PlayerControl& player, const QmYpInfo* potion, float now) {
  if (!potion || potion->name.empty()) return Result::empty;
  // A dead player drinks nothing, as the action bar's slots have it.
  if (!player.useZbplayerInfo || player.useZbplayerInfo->curHp <= 0) return Result::dead;
  QmLog::Info("use yaoping " + potion->name);
  UpdateCooldown(now);
  if (m_IsCooldown) {
    player.showMessageTip("丹药在CD中!!");
    return Result::cooling;
  }
  player.DrinkTime(potion->name);
  if (potion->cdTime != 0) StartCooldown(static_cast<float>(potion->cdTime), now);
  return Result::used;
}

}  // namespace qmgame
