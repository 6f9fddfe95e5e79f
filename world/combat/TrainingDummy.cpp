/*
 * Takes hits by the shared damage rules, shows the number and lowers its own record's hit points,
 * without ever dying or striking back.
 */
#include "world/combat/TrainingDummy.h"

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "world/combat/DamageRules.h"
#include "world/combat/FloatingNumbers.h"

namespace qmgame {

TrainingDummy::TrainingDummy() {
  record.gwType = GwType::gw;
  record.name = "木人";
  record.hp = record.curHp = 10000;
}

void TrainingDummy::ReadFields(const engine::FieldReader& fields) {
  fields.Read("hp", record.hp);
  // Must follow the read of hp, so that the dummy starts full at the scene's value.
  record.curHp = record.hp;
  fields.Read("defend", record.defend);
  fields.Read("duoshanHit", record.duoshanHit);
}

void TrainingDummy::Damage(const QmGwInfo& attacker, const QmSkillInfo& skill, engine::Ref<CreatureMinds>) {
  ++hits;
  const combat::HitOutcome hit = combat::resolveHit(attacker, skill, record, engine::Random::Global());
  auto* numbers = gameObject()->GetComponentInChildren<FloatingNumbers>(true);
  if (hit.dodged) {
    if (numbers) numbers->ShowHpText(combat::kDodgeText);
    return;
  }
  if (numbers) hit.critical ? numbers->ShowBaojiDamage(hit.damage) : numbers->ShowHpTextDamage(hit.damage);
  combat::applyHit(hit, record, combat::HpFloor::zero);
  // HpFloor::zero stops only the main damage; element damage can still leave, say, -5, which
  // becomes 0 here.
  if (record.curHp < 0) record.curHp = 0;
}

}  // namespace qmgame
