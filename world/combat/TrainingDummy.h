#pragma once
// TrainingDummy: a target that takes hits by the shared damage rule and never
// fights back; the practice scenes put it where a monster would stand (tag
// it "Gw" for the player's skills to reach it).
//
// Scene fields: "hp" (10000), "defend" (0), "duoshanHit" (0).
//
//   auto* dummy = engine::FindObjectOfType<TrainingDummy>();
//   int left = dummy->record.curHp;
#include "engine/core/Component.h"
#include "gamedata/QmGwInfo.h"
#include "world/combat/DamageTarget.h"

namespace qmgame {

class TrainingDummy : public engine::Behaviour, public DamageTarget {
 public:
  QmGwInfo record;
  int hits = 0;

  TrainingDummy();
  void ReadFields(const engine::FieldReader& fields) override;
  void Damage(const QmGwInfo& attacker, const QmSkillInfo& skill,
              engine::Ref<CreatureMinds> attackerMinds) override;
};

}  // namespace qmgame
