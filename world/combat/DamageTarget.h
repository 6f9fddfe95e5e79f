#pragma once
// DamageTarget: anything a projectile can hurt. The player controller and
// every creature controller implement it; a projectile finds it on the object
// it touched with GetComponent<DamageTarget>() and never needs to know which
// of the two it has (the creature controller lives in a library above this
// one, so this interface is how a hit reaches it).
//
//   if (auto* t = other.gameObject()->GetComponent<DamageTarget>())
//     t->Damage(*bullet.qmGwInfo, *bullet.qmSkillInfo, bullet.qmCreatureMinds);
//
// Rules: `attacker` is the projectile's own copy of the caster's record (the
// attack buff already applied); `attackerMinds` is none when the player cast
// the skill, and may turn none at any time (the caster died or unloaded), so
// an implementation checks it before use and never stores a raw pointer.
#include "engine/core/Ref.h"
#include "gamedata/QmGwInfo.h"
#include "gamedata/QmSkillInfo.h"

namespace qmgame {

class CreatureMinds;

class DamageTarget {
 public:
  virtual ~DamageTarget() = default;

  // One hit: a melee strike, a bolt or one pulse of an area skill.
  virtual void Damage(const QmGwInfo& attacker, const QmSkillInfo& skill,
                      engine::Ref<CreatureMinds> attackerMinds) = 0;
};

}  // namespace qmgame
