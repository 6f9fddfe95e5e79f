// A creature casts its skills: the 0.5 s wind-up, then the projectile of the
// skill's kind; and the player the beast follows.
#include <memory>

#include "creature_ai/CreatureMinds.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/QmEngineTools.h"
#include "foundation/QmLog.h"
#include "foundation/ResourceMgr.h"
#include "foundation/TimerManager.h"
#include "gamedata/GlobalData.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "world/combat/QmBulletComponent.h"
#include "world/player/PlayerControl.h"

namespace qmgame {

namespace {

// The skill's template, instantiated unrotated at `at` and armed with the
// caster's combat copy; none when the skill or its template is missing.
QmBulletComponent* Spawn(CreatureMinds& minds, const std::string& skillName, const engine::Vector3& at) {
  auto row = QmSkillInfoArray::GetInstance().getSkillInfo(skillName);
  // The combat copy is dereferenced below to arm the bullet, so a caster without one spawns
  // nothing. Every caller has to test the result for null.
  if (!row || !minds.qmUseZbGwInfo) return nullptr;
  auto tpl = ResourceMgr::GetInstance().LoadRes(row->prefabPath);
  if (!tpl) return nullptr;
  engine::GameObject* go = engine::Instantiate(*tpl, at, engine::math::Identity());
  auto* bullet = go ? go->GetComponent<QmBulletComponent>() : nullptr;
  if (!bullet) return nullptr;
  bullet->setQmGwInfo(*minds.qmUseZbGwInfo, skillName, &minds);
  return bullet;
}

// Shots leave from sendBody when the creature has one, otherwise from its own position.
engine::Vector3 Muzzle(const CreatureMinds& minds) {
  return minds.sendBody ? minds.sendBody->position() : minds.transform()->position();
}

}  // namespace

// Keeps the player's transform once it is found. The frame number is stored before the search, so
// a failed search is not repeated until the next frame, however many callers ask.
engine::Transform* CreatureMinds::PlayerTransform() const {
  if (!player_ && playerSearchFrame_ != engine::Time::frameCount()) {
    playerSearchFrame_ = engine::Time::frameCount();
    if (PlayerControl* player = engine::FindObjectOfType<PlayerControl>()) player_ = player->transform();
  }
  return player_.get();
}

// What a single-target or area skill aims at: a monster's closest "Player"-
// tagged object, the beast's current enemy.
static engine::Transform* AimOf(const CreatureMinds& minds) {
  // The beast's enemy is the shared curAttackCreatureMinds, which Damage sets. Either branch can
  // give null, so the cast code has to decide what a missing aim means.
  if (minds.aiType == AiType::lingshou) {
    CreatureMinds* enemy = GlobalData::GetInstance().curAttackCreatureMinds.get();
    return enemy ? enemy->transform() : nullptr;
  }
  return minds.Target();
}

// Picks a cast function by skill type, schedules it once after 0.5 s and starts the animation at
// once. The lambdas capture nothing, so they fit a plain function pointer; they receive the
// creature when the timer fires, which means aim and muzzle are read after the wind-up and not
// when the cast begins.
void CreatureMinds::SkillTime(const QmSkillInfo& skill) {
  // Without a timer manager neither the projectile nor the animation starts.
  if (!timerManager) return;
  const char* prefix = "SkillAttack";
  void (*cast)(CreatureMinds&, const std::string&) = nullptr;
  switch (skill.skillType) {
    case QmSkillType::buff:
      prefix = "skillBuff";
      cast = [](CreatureMinds& m, const std::string& name) {
        if (auto* b = Spawn(m, name, m.transform()->position())) b->SetBuffer(m.transform());
      };
      break;
    case QmSkillType::one:
      prefix = "skillone";
      cast = [](CreatureMinds& m, const std::string& name) {
        engine::Transform* aim = AimOf(m);
        // Only the beast gives up without an enemy; a monster still fires and passes a null target
        // on.
        if (m.aiType == AiType::lingshou && !aim) return;
        if (auto* b = Spawn(m, name, Muzzle(m))) b->SetFollowTarget(aim);
      };
      break;
    case QmSkillType::range:
      prefix = "skillRange";
      cast = [](CreatureMinds& m, const std::string& name) {
        engine::Transform* aim = AimOf(m);
        if (!aim) return;
        const engine::Vector3 c = QmEngineTools::GetBounds(aim->gameObject()).center;
        const engine::Vector3 muzzle = Muzzle(m);
        const float d = engine::math::Distance(muzzle, c);
        // A target closer than rangeDistance is hit 1 unit below its bounds centre. At that
        // distance or beyond, the effect lands 20 units from the muzzle towards the target: with
        // rangeDistance 15 and a target 30 away, it lands 10 short of it.
        const engine::Vector3 at = d < m.rangeDistance
                                       ? engine::Vector3(c.x, c.y - 1, c.z)
                                       : muzzle + engine::math::Normalized(c - muzzle) * 20.0f;
        if (auto* b = Spawn(m, name, at)) b->SetRangeTarget(at);
      };
      break;
    case QmSkillType::no:
      prefix = "SkillAttack";
      cast = [](CreatureMinds& m, const std::string& name) {
        // This kind needs no aim: the muzzle serves as both spawn point and target.
        const engine::Vector3 muzzle = Muzzle(m);
        if (auto* b = Spawn(m, name, muzzle)) b->SetRangeTarget(muzzle);
      };
      break;
    case QmSkillType::kongda:
      prefix = "skillKongda";
      cast = [](CreatureMinds& m, const std::string& name) {
        auto row = QmSkillInfoArray::GetInstance().getSkillInfo(name);
        if (!row) return;
        if (auto tpl = ResourceMgr::GetInstance().LoadRes(row->prefabPath)) {
          const engine::Vector3 at = m.bgBody ? m.bgBody->position() : m.transform()->position();
          if (engine::GameObject* fx = engine::Instantiate(*tpl, at, engine::math::Identity()))
            engine::Destroy(fx, 3);
        }
        // A subSkillCount below 1 leaves just the opening effect.
        if (row->subSkillCount < 1 || !m.timerManager) return;
        // The sub-shots come after this function has returned, so the timer holds a Ref and looks
        // the creature up again on each round. A subSkillCount of 5 asks for five rounds 0.3 s
        // apart.
        engine::Ref<CreatureMinds> self = &m;
        m.timerManager->AddTimer(std::make_shared<Timer>(
            "skillkongda", 0.3f, row->subSkillCount,
            [self](const std::string& sub) {
              CreatureMinds* c = self.get();
              if (!c) return;
              // The aim is read anew for each sub-shot, so the volley follows a change of enemy
              // between rounds.
              engine::Transform* aim = AimOf(*c);
              if (c->aiType == AiType::lingshou && !aim) return;
              // Scatters each start by up to 2 units in x and y around the muzzle; z stays the
              // same.
              const engine::Vector3 start =
                  Muzzle(*c) + engine::Vector3(c->rng().Range(-2.0f, 2.0f), c->rng().Range(-2.0f, 2.0f), 0);
              if (auto* b = Spawn(*c, sub, start)) b->SetFollowTarget(aim);
            },
            row->subSkillName));
      };
      break;
  }
  // The creature may be destroyed or killed during the wind-up. The Ref covers the first case and
  // deathHandled the second, and in both the cast is dropped.
  engine::Ref<CreatureMinds> self = this;
  timerManager->AddTimer(std::make_shared<Timer>(
      prefix + std::to_string(skill.id), 0.5f, 1,
      [self, cast](const std::string& name) {
        if (CreatureMinds* m = self.get(); m && !m->deathHandled()) cast(*m, name);
      },
      skill.name));
  if (skill.skillType == QmSkillType::kongda)
    animatorKongdaFun();
  else
    animatorAttackFun();
}

// Fires at once, with no wind-up or animation, between two points the caller has already chosen.
void CreatureMinds::bulletSend(const std::string& skillName, const engine::Vector3& start,
                               const engine::Vector3& target) {
  if (auto* b = Spawn(*this, skillName, start)) b->SetTarget(start, target);
}

}  // namespace qmgame
