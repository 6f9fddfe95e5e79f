/*
 * Moves a skill's projectile and delivers its hits. Arming with setQmGwInfo stores a private
 * caster record and the skill row, then one mode setter decides how FixedUpdate places the object.
 * Damage leaves by one of two routes, picked by the skill's type: trigger contact for no and one,
 * or a timed pulse from Update for range. Both end in the Damage call of the DamageTarget found on
 * the victim or its parents. FixedUpdate, Update and OnTriggerEnter test armed() first, so the
 * order of arming and mode setting within one callback does not matter to them.
 */
#include "world/combat/QmBulletComponent.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "foundation/AudioManager.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/QmEngineTools.h"
#include "foundation/QmLog.h"
#include "gamedata/StatMath.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "world/combat/DamageTarget.h"

namespace qmgame {

namespace {

const char* GwTypeName(GwType t) {
  switch (t) {
    case GwType::none: return "none";
    case GwType::player: return "player";
    case GwType::gw: return "gw";
    case GwType::lingshou: return "lingshou";
    case GwType::daolv: return "daolv";
    case GwType::shenglong: return "shenglong";
    case GwType::dizhi: return "dizhi";
    case GwType::haizhi: return "haizhi";
  }
  return "none";
}

// An empty or one-character path counts as no sound and is not handed to AudioManager.
bool HasSound(const QmSkillInfo& skill) { return skill.audioPath.size() >= 2; }

// The fighter the object stands for (the collider may sit on a child).
DamageTarget* TargetOf(engine::GameObject* go) { return go ? go->GetComponentInParent<DamageTarget>() : nullptr; }

}  // namespace

// The caster's record is cloned so that two projectiles do not share one changeable record; the
// skill row is const and can be shared. The timer, hit count, finished flag, collider and finders
// are left out on purpose of the list and take their defaults, so a copy starts with a full
// interval and no hits.
QmBulletComponent::QmBulletComponent(const QmBulletComponent& other)
    : engine::Behaviour(other),
      qmGwInfo(QmDeepCopyTool::DeepClone(other.qmGwInfo)),
      qmSkillInfo(other.qmSkillInfo),
      qmCreatureMinds(other.qmCreatureMinds),
      m_AutoDestruct(other.m_AutoDestruct),
      m_Speed(other.m_Speed),
      m_IsRange(other.m_IsRange),
      m_IsBuff(other.m_IsBuff),
      rangeFloat(other.rangeFloat),
      startPosition(other.startPosition),
      endPosition(other.endPosition),
      target(other.target),
      declineInterval(other.declineInterval) {}

void QmBulletComponent::ReadFields(const engine::FieldReader& fields) {
  fields.Read("m_AutoDestruct", m_AutoDestruct);
  fields.Read("m_Speed", m_Speed);
  fields.Read("rangeFloat", rangeFloat);
  fields.Read("declineInterval", declineInterval);
}

void QmBulletComponent::setQmGwInfo(const QmGwInfo& caster, const std::string& skillName,
                                    engine::Ref<CreatureMinds> casterMinds) {
  QmLog::Log("skillName -- " + skillName);
  QmLog::Log(std::string("gwInfo -- ") + GwTypeName(caster.gwType));
  auto copy = std::make_shared<QmGwInfo>(QmDeepCopyTool::Copy(caster));
  // The boost goes into the copy, so the caster's own record is not raised again at every cast. An
  // attack of 90 becomes 90 + 30 = 120.
  if (copy->isAddAttack == 1) copy->attack = stat::add(copy->attack, copy->attack / 3);
  qmSkillInfo = QmSkillInfoArray::GetInstance().getSkillInfo(skillName);
  if (!qmSkillInfo) {
    // Dropping the record also disarms a projectile that an earlier call had armed.
    qmGwInfo.reset();  // stays unarmed, and so inert
    return;
  }
  qmGwInfo = std::move(copy);
  if (m_AutoDestruct) engine::Destroy(gameObject(), qmSkillInfo->haveTime);
  qmCreatureMinds = casterMinds;
  // Skills of type no stay silent here because HitFinish plays their sound on contact; a strike
  // that touches nobody makes no sound.
  if (HasSound(*qmSkillInfo) && qmSkillInfo->skillType != QmSkillType::no) AudioManager::Play(qmSkillInfo->audioPath);
}

void QmBulletComponent::ApplyScale() { transform()->SetLocalScale(engine::Vector3(rangeFloat)); }

// The old target must be dropped here: FixedUpdate prefers a live target to the end point and
// would keep homing.
void QmBulletComponent::SetTarget(const engine::Vector3& start, const engine::Vector3& end) {
  m_IsRange = false;
  m_IsBuff = false;
  target.reset();
  startPosition = start;
  endPosition = end;
  const engine::Vector3 d = end - transform()->position();
  // An end point closer than about 0.00001 units gives no direction to face, so the rotation is
  // kept.
  if (d.x * d.x + d.y * d.y + d.z * d.z > 1e-10f) transform()->LookAt(end);
  ApplyScale();
}

void QmBulletComponent::SetFollowTarget(engine::Transform* followTarget) {
  m_IsRange = false;
  m_IsBuff = false;
  target = followTarget;
  ApplyScale();
}

// A target left from an earlier mode can stay, since the range test in FixedUpdate returns before
// reading it.
void QmBulletComponent::SetRangeTarget(const engine::Vector3& point) {
  m_IsRange = true;
  m_IsBuff = false;
  transform()->SetPosition(point);
  ApplyScale();
}

void QmBulletComponent::SetBuffer(engine::Transform* followTarget) {
  m_IsRange = false;
  m_IsBuff = true;
  target = followTarget;
  ApplyScale();
}

bool QmBulletComponent::CheckFieldOfView(const engine::Vector3&, const engine::Vector3&, float) { return false; }

void QmBulletComponent::Start() {
  // Leaves the parent it was created under, so that a moving parent no longer carries it along.
  transform()->SetParent(nullptr, true);
  collider_ = gameObject()->GetComponent<engine::Collider>();
}

// The modes are tested in the order buff, range, homing, straight. Movement is speed times the
// fixed step: at speed 10 and a step of 0.02 s it covers 0.2 units per call.
void QmBulletComponent::FixedUpdate() {
  if (!armed()) return;
  engine::Transform* self = transform();
  const float step = m_Speed * engine::Time::fixedDeltaTime();
  if (m_IsBuff) {
    // When the followed transform is gone, the buff stays at its last place.
    if (engine::Transform* t = target.get()) self->SetPosition(t->position());
    return;
  }
  if (m_IsRange) return;
  if (engine::Transform* t = target.get()) {
    // The centre of what is drawn of the target; a target drawn by nothing
    // is aimed at its position.
    const engine::Bounds drawn = QmEngineTools::GetBounds(t->gameObject());
    const bool hasLook = drawn.extents.x > 0 || drawn.extents.y > 0 || drawn.extents.z > 0;
    engine::Vector3 aim = hasLook ? drawn.center : t->position();
    // The test is on world height: a centre at 2.5 is aimed at 1.5, while one at 1.8 is kept.
    if (aim.y > 2) aim.y -= 1;
    const engine::Vector3 d = aim - self->position();
    if (d.x * d.x + d.y * d.y + d.z * d.z > 1e-10f) self->LookAt(aim);
    self->SetPosition(engine::math::MoveTowards(self->position(), aim, step));
    return;
  }
  const engine::Vector3 span = endPosition - startPosition;
  // Equal start and end mean no flight. This also holds a homing projectile still once its target
  // is gone, if SetTarget never gave it a path.
  if (span.x * span.x + span.y * span.y + span.z * span.z < 1e-10f) return;
  self->SetPosition(engine::math::MoveTowards(self->position(), endPosition, step));
}

void QmBulletComponent::Update() {
  if (!armed() || finished_) return;
  curTime += engine::Time::deltaTime();
  if (curTime < declineInterval) return;
  // The excess is dropped, not carried over: with an interval of 1 and frames of 0.3 s, pulses
  // come 1.2 s apart. The first one also waits a full interval.
  curTime = 0;
  Pulse();
}

void QmBulletComponent::Pulse() {
  if (qmSkillInfo->skillType != QmSkillType::range) return;
  // A range below 1 (none in the table) reaches nobody.
  if (qmSkillInfo->range < 1) return;
  // The conversion is to unsigned, so the test above must come first: a range of -1 would turn
  // into 4294967295 and reach the whole scene.
  const auto reach = static_cast<uint32_t>(qmSkillInfo->range);
  std::vector<engine::Transform*> victims;
  // Creatures search for players and the player for monsters; with any other caster kind the list
  // stays empty and the pulse hits nobody.
  if (qmGwInfo->gwType == GwType::gw) {
    QmLog::Info("player range damage");
    victims = qmFinderRangePlayer.GetTransforms(transform(), reach);
  } else if (qmGwInfo->gwType == GwType::player) {
    QmLog::Info("gw range damage");
    victims = qmFinderRangeGw.GetTransforms(transform(), reach);
  }
  for (engine::Transform* v : victims) {
    if (DamageTarget* t = TargetOf(v->gameObject())) {
      ++hitCount_;
      t->Damage(*qmGwInfo, *qmSkillInfo, qmCreatureMinds);
    }
  }
}

void QmBulletComponent::OnTriggerEnter(engine::Collider* other) {
  if (!armed() || finished_ || !other) return;
  const QmSkillType type = qmSkillInfo->skillType;
  if (type != QmSkillType::no && type != QmSkillType::one) return;
  engine::GameObject* go = other->gameObject();
  if (!go) return;
  QmLog::Info("bullet touch " + go->name());
  const GwType caster = qmGwInfo->gwType;
  const bool onPlayer = go->CompareTag("Player") && caster == GwType::gw;
  // Contact hits also accept lingshou as the caster, which Pulse does not. The tag is read from
  // the touched object itself, while TargetOf may find the fighter on a parent.
  const bool onMonster = go->CompareTag("Gw") && (caster == GwType::lingshou || caster == GwType::player);
  if (onPlayer || onMonster) {
    if (onPlayer)
      QmLog::Info("player hit by " + qmGwInfo->name);
    else
      QmLog::Info(caster == GwType::lingshou ? "lingshou hit gw " + go->name() : "player hit gw " + go->name());
    if (DamageTarget* t = TargetOf(go)) {
      ++hitCount_;
      t->Damage(*qmGwInfo, *qmSkillInfo, qmCreatureMinds);
    }
    // Runs even when no DamageTarget was found, so a matching tag alone ends the projectile.
    HitFinish();
    return;
  }
  if (go->CompareTag("Map")) {
    finished_ = true;
    engine::Destroy(gameObject());
  }
}

void QmBulletComponent::HitFinish() {
  if (qmSkillInfo->skillType == QmSkillType::no && HasSound(*qmSkillInfo)) AudioManager::Play(qmSkillInfo->audioPath);
  engine::Destroy(gameObject());
}

}  // namespace qmgame
