// A creature casts its skills: the 0.5 s wind-up, then the projectile of the
// skill's kind, and the player the beast follows.
#include "creature_ai/CreatureMinds.h"
#include "engine/core/GameObject.h"
#include "foundation/QmLog.h"

namespace qmgame {

void CreatureMinds::SkillTime(const QmSkillInfo& skill) { QmLog::Info("skill cast " + skill.name); }

void CreatureMinds::bulletSend(const std::string&, const engine::Vector3&, const engine::Vector3&) {}

engine::Transform* CreatureMinds::PlayerTransform() const {
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Player"))
    if (!go->GetComponent<CreatureMinds>()) return go->transform();
  return nullptr;
}

}  // namespace qmgame
