#pragma once
// QmBulletComponent: the component on every skill template, the melee strike
// included. The caster instantiates the template, arms it (setQmGwInfo: its
// own copy of the caster's record, the skill, the caster's creature
// controller or none for the player) and gives it one mode:
//   SetTarget        straight flight from a start to an end point;
//   SetFollowTarget  homing on a transform;
//   SetRangeTarget   fixed at a point (area skills, the melee strike);
//   SetBuffer        sitting on a transform (buffs).
// Melee and single-target skills hit what enters their trigger (routed by
// the other object's tag and the caster's kind through DamageTarget) and
// vanish; area skills hit everything in their range once a second.
//
//   auto* b = engine::Instantiate(*tpl, hand, {})->GetComponent<QmBulletComponent>();
//   b->setQmGwInfo(*player.useZbplayerInfo, "火球术", nullptr);
//   b->SetTarget(hand, aimPoint);
//
// Scene fields: "m_AutoDestruct" (true), "m_Speed" (10), "rangeFloat" (1),
// "declineInterval" (1).
//
// Rules: an unarmed projectile (never armed, or armed with a skill the table
// lacks) is inert: it neither moves, hits nor pulses. A caster controller
// that is gone counts as none.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "gamedata/QmGwInfo.h"
#include "gamedata/QmSkillInfo.h"
#include "world/combat/QmFinderRange.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace qmgame {

class CreatureMinds;

class QmBulletComponent : public engine::Behaviour {
 public:
  QmBulletComponent() = default;
  QmBulletComponent(const QmBulletComponent& other);

  std::shared_ptr<QmGwInfo> qmGwInfo;               // own copy of the caster's record
  std::shared_ptr<const QmSkillInfo> qmSkillInfo;   // the table row
  engine::Ref<CreatureMinds> qmCreatureMinds;       // the caster, none for the player
  bool m_AutoDestruct = true;
  float m_Speed = 10;
  bool m_IsRange = false;
  bool m_IsBuff = false;
  float rangeFloat = 1;
  engine::Vector3 startPosition{0, 0, 0};
  engine::Vector3 endPosition{0, 0, 0};
  engine::Ref<engine::Transform> target;
  QmFinderRangeGw qmFinderRangeGw;
  QmFinderRangePlayer qmFinderRangePlayer;
  float declineInterval = 1;
  float curTime = 0;

  // Arms the projectile; `caster` is copied (with the attack buff applied).
  void setQmGwInfo(const QmGwInfo& caster, const std::string& skillName, engine::Ref<CreatureMinds> casterMinds);
  void SetTarget(const engine::Vector3& start, const engine::Vector3& end);
  void SetFollowTarget(engine::Transform* followTarget);
  void SetRangeTarget(const engine::Vector3& point);
  void SetBuffer(engine::Transform* followTarget);

  virtual bool CheckFieldOfView(const engine::Vector3& from, const engine::Vector3& to, float fieldOfView);

  bool armed() const { return qmGwInfo && qmSkillInfo; }
  // The hits dealt so far (contacts and pulse victims).
  int hitCount() const { return hitCount_; }

  // ---- component ----
  void ReadFields(const engine::FieldReader& fields) override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  void ApplyScale();
  void Pulse();
  void HitFinish();
  engine::Ref<engine::Collider> collider_;
  int hitCount_ = 0;
  bool finished_ = false;  // touched the map: gone at the end of the frame
};

}  // namespace qmgame
