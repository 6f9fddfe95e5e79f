// PlayerControl: casting the skills of the action bar and the melee strike,
// drinking potions, and the clearing of the action booleans.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/AudioManager.h"
#include "foundation/QmLog.h"
#include "foundation/ResourceMgr.h"
#include "foundation/TimerManager.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/StatMath.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "world/combat/QmBulletComponent.h"
#include "world/player/PlayerControl.h"
#include "world/player/SmallLevelUp.h"

namespace qmgame {

namespace {

// A direction of unit length; shorter than 1e-5 it is the zero vector.
engine::Vector3 Normalize(const engine::Vector3& v) {
  const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return len < 1e-5f ? engine::Vector3(0) : v / len;
}

// The root is left out because the distances are only compared with each other.
float SqrDistance(const engine::Vector3& a, const engine::Vector3& b) {
  const engine::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

// The row can be empty for an unknown name, so callers test it before use.
QmSkillInfoArray::Row FindSkill(const std::string& name) { return QmSkillInfoArray::GetInstance().getSkillInfo(name); }

}  // namespace

// ---------------------------------------------------------------- the six uses

void PlayerControl::AddCastTimer(const std::string& name, float delay, const std::string& payload,
                                 void (PlayerControl::*run)(const std::string&)) {
  if (!timerManager) return;
  // The timer may fire after the player is gone, so the callback holds a Ref and tests it instead
  // of capturing a bare this.
  engine::Ref<PlayerControl> self = this;
  timerManager->AddTimer(std::make_shared<Timer>(
      name, delay, 1,
      [self, run](const std::string& what) {
        if (self) (self.get()->*run)(what);
      },
      payload));
}

// The flag goes up at once and the effect follows 0.5 s later. The effect then starts the 1 s
// clearing, so the pose lasts about 1.5 s unless another action shifts the clearing. The view id
// in the timer's name tells casts from different slots apart.
void PlayerControl::SkillOneTime(const std::string& skillName, int32_t skillViewId) {
  AddCastTimer("skillone" + std::to_string(skillViewId), 0.5f, skillName, &PlayerControl::SkillOneAuto);
  SetBool(skillBallBool, true);
}

void PlayerControl::SkillRangeTime(const std::string& skillName, int32_t skillViewId) {
  AddCastTimer("skillRange" + std::to_string(skillViewId), 0.5f, skillName, &PlayerControl::SkillRangeSelf);
  SetBool(skillRangeBool, true);
}

void PlayerControl::SkillBuffTime(const std::string& skillName, int32_t skillViewId) {
  AddCastTimer("skillBuff" + std::to_string(skillViewId), 0.5f, skillName, &PlayerControl::SkillBuff);
  SetBool(IsBuff, true);
}

void PlayerControl::SkillKongDaTime(const std::string& skillName, int32_t skillViewId) {
  AddCastTimer("skillKongda" + std::to_string(skillViewId), 0.5f, skillName, &PlayerControl::SkillKongDa);
  SetBool(IsKongda, true);
}

void PlayerControl::SkillAttackTime(const std::string& skillName) {
  // A strike is refused while the flag of the previous one is up: 1 s until the blow and 1 s until
  // the clearing, about 2 s if no other action interferes.
  if (getIsAttack()) return;
  AddCastTimer("SkillAttack", 1.0f, skillName, &PlayerControl::SkillAttack);
  SetBool(attackBool, true);
}

void PlayerControl::DrinkTime(const std::string& potionName) {
  // The potion's name serves both as the timer's name and as the payload DrinkBuff receives.
  AddCastTimer(potionName, 0.5f, potionName, &PlayerControl::DrinkBuff);
  SetBool(IsDrink, true);
}

bool PlayerControl::getIsAttack() const { return animator && animator->GetBool(attackBool); }

void PlayerControl::GetWp() {
  SetBool(IsGet, true);
  // Picking up has no delayed effect to wait for, so the clearing starts right away.
  StartAnimationEnd();
}

// One clearing 1 s after the latest action (a later action restarts it).
void PlayerControl::StartAnimationEnd() {
  if (!timerManager) return;
  timerManager->RemoveTimer("AnimationEnd");
  engine::Ref<PlayerControl> self = this;
  timerManager->AddTimer(std::make_shared<Timer>("AnimationEnd", 1.0f, 1, [self] {
    if (self) self->AnimationEnd();
  }));
}

void PlayerControl::AnimationEnd() {
  // Lowers all the action flags together, whichever action asked for it; jumping, swimming and
  // death are not in the list.
  for (int id : {attackBool, skillBallBool, skillRangeBool, IsBuff, IsGet, IsDrink, IsKongda}) SetBool(id, false);
}

// ---------------------------------------------------------------- aiming

engine::Vector3 PlayerControl::HandPosition() const {
  return sendbody ? sendbody->transform()->position() : transform()->position();
}

engine::Vector3 PlayerControl::CameraPosition() const {
  engine::Camera* cam = paycamera ? paycamera.get() : engine::Camera::main();
  return cam ? cam->transform()->position() : transform()->position();
}

// Casts a ray from the camera through aimScreenPoint or, when that is unset, through a point 50
// pixels off the vertical middle of the screen. hitPoint is written only on a hit, so callers must
// look at the result before reading it.
bool PlayerControl::AimRay(int layerMask, engine::Vector3* hitPoint) const {
  engine::Camera* cam = paycamera ? paycamera.get() : engine::Camera::main();
  if (!cam) return false;
  const engine::Vector2 centre(engine::Screen::width() / 2, engine::Screen::height() / 2 + 50);
  const engine::Ray ray = cam->ScreenPointToRay(aimScreenPoint.value_or(centre));
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray.origin, ray.direction, &hit, kAimDistance, layerMask, gameObject())) return false;
  *hitPoint = hit.point;
  return true;
}

// Only sets target and spawns nothing. On a miss it takes the point 500 units out on the line from
// the camera through the hand: camera at the origin and hand at (0, 0, 2) give (0, 0, 500).
void PlayerControl::Shoot() {
  engine::Vector3 point;
  if (AimRay(kAimIgnoreShoot, &point))
    target = point;
  else
    target = CameraPosition() + 500.0f * Normalize(HandPosition() - CameraPosition());
}

// ---------------------------------------------------------------- what the timers run

engine::Transform* PlayerControl::NearestMonster() {
  const auto found = qmFinderRangeGw.GetTransforms(transform(), GlobalData::GetInstance().fingGwDistance);
  if (found.empty()) return nullptr;
  const engine::Vector3 me = transform()->position();
  engine::Transform* nearest = found.front();
  // The strict comparison keeps the earlier monster when two are equally far.
  for (engine::Transform* t : found)
    if (SqrDistance(t->position(), me) < SqrDistance(nearest->position(), me)) nearest = t;
  return nearest;
}

// A monster in range is followed by the projectile and no aiming is needed; otherwise the shot
// goes where the camera aims. On that path the clearing is started twice, which merely restarts
// it.
void PlayerControl::SkillOneAuto(const std::string& skillName) {
  if (engine::Transform* nearest = NearestMonster()) {
    bulletSendTarget(HandPosition(), nearest, skillName);
  } else {
    SkillOne(skillName);
  }
  StartAnimationEnd();
}

void PlayerControl::SkillOne(const std::string& skillName) {
  const engine::Vector3 hand = HandPosition();
  engine::Vector3 point;
  engine::Vector3 direction;
  if (AimRay(kAimIgnoreSkillOne, &point)) {
    direction = point - hand;
    target = point;
  } else {
    direction = hand - CameraPosition();
  }
  // What is passed on is not the hit itself but a point 500 units from the camera, along the
  // direction from the hand to the hit. On a miss that direction runs from the camera through the
  // hand.
  const engine::Vector3 aimPoint = CameraPosition() + 500.0f * Normalize(direction);
  target = aimPoint;
  bulletSend(hand, aimPoint, skillName);
  StartAnimationEnd();
}

void PlayerControl::SkillRangeSelf(const std::string& skillName) {
  // Centred on the player with no aiming, unlike SkillRange, which places the same kind of effect
  // at the aimed point.
  bulletRange(transform()->position(), skillName);
  StartAnimationEnd();
}

void PlayerControl::SkillBuff(const std::string& skillName) {
  bulletBuff(skillName);
  StartAnimationEnd();
}

void PlayerControl::SkillKongDa(const std::string& skillName) {
  // Comes first so that the pose is cleared even when one of the checks below returns early.
  StartAnimationEnd();
  if (!useZbplayerInfo) return;
  const auto skill = FindSkill(skillName);
  if (!skill) return;
  const auto tpl = ResourceMgr::GetInstance().LoadRes(skill->prefabPath);
  if (!tpl) {
    QmLog::Error("skill template not found " + skill->prefabPath);
    return;
  }
  QmGwInfo& me = *useZbplayerInfo;
  // Paid only once the template has loaded. The barrage costs 300 per level, 1200 at level 4, and
  // each shot it fires then pays its own price through SpawnArmed.
  me.curMp = stat::sub(me.curMp, stat::mul(me.level, 300));
  setCurHpMp(me);
  const engine::Vector3 at = bgBody ? bgBody->transform()->position() : transform()->position();
  // The barrage's own template is only its look: never armed, so inert.
  if (engine::GameObject* effect = engine::Instantiate(*tpl, at, engine::Quaternion(1, 0, 0, 0)))
    engine::Destroy(effect, 3.0f);
  // A count below 1 fires nothing (a repeat count of 0 would fire for ever).
  if (skill->subSkillCount < 1 || !timerManager) return;
  engine::Ref<PlayerControl> self = this;
  // A count of 5 fires five shots 0.3 s apart. Each shot restarts the 1 s clearing, so the pose
  // holds until after the last one.
  timerManager->AddTimer(std::make_shared<Timer>(
      "skillkongda", 0.3f, skill->subSkillCount,
      [self](const std::string& sub) {
        if (self) self->SkillOneRange(sub);
      },
      skill->subSkillName));
}

void PlayerControl::SkillOneRange(const std::string& subSkillName) {
  // The target is picked anew for each shot, so a barrage can move on to another monster when the
  // nearest one changes.
  if (engine::Transform* nearest = NearestMonster()) {
    engine::Vector3 start = HandPosition();
    // Shifts the start by up to 2 units each way on the world's x and y axes, so the shots of a
    // barrage do not leave from a single point.
    start.x += random().Range(-2.0f, 2.0f);
    start.y += random().Range(-2.0f, 2.0f);
    bulletSendTarget(start, nearest, subSkillName);
  } else {
    SkillOne(subSkillName);
  }
  StartAnimationEnd();
}

void PlayerControl::SkillAttack(const std::string& skillName) {
  // The blow lands around a point half a unit below the hand.
  bulletAttack(HandPosition() - engine::Vector3(0, 0.5f, 0), skillName);
  StartAnimationEnd();
}

void PlayerControl::DrinkBuff(const std::string& potionName) {
  DrinkPro(potionName);
  StartAnimationEnd();
}

// Places the effect at the aimed point but no farther than rangeDistance from the hand: with a
// range of 20, a hit 50 units away is pulled back to 20 along the same line. On a miss the point
// lies rangeDistance + 10 from the camera, here 30, and target keeps its old value.
void PlayerControl::SkillRange(const std::string& skillName) {
  const engine::Vector3 hand = HandPosition();
  engine::Vector3 point;
  if (AimRay(kAimIgnoreShoot, &point)) {
    target = point;
    if (engine::math::Distance(point, hand) <= rangeDistance)
      bulletRange(point, skillName);
    else
      bulletRange(hand + rangeDistance * Normalize(point - hand), skillName);
  } else {
    bulletRange(CameraPosition() + (rangeDistance + 10) * Normalize(hand - CameraPosition()), skillName);
  }
  StartAnimationEnd();
}

// ---------------------------------------------------------------- spawners

engine::GameObject* PlayerControl::SpawnArmed(const std::string& skillName, const engine::Vector3& at, bool pay) {
  // The common path of the spawners: look up the skill, load its template, pay, create the object,
  // then arm its bullet with the player's stats. It returns null when a step fails. Spawners give
  // the bullet its target afterwards, so arming comes before aiming.
  if (!useZbplayerInfo) return nullptr;
  const auto skill = FindSkill(skillName);
  if (!skill) return nullptr;
  // The template first: a skill whose template is missing costs nothing.
  const auto tpl = ResourceMgr::GetInstance().LoadRes(skill->prefabPath);
  if (!tpl) {
    QmLog::Error("skill template not found " + skill->prefabPath);
    return nullptr;
  }
  QmGwInfo& me = *useZbplayerInfo;
  if (pay) {
    // The price grows with the player's level: a skillMp of 10 at level 3 takes 30.
    me.curMp = stat::sub(me.curMp, stat::mul(skill->skillMp, me.level));
    setCurHpMp(me);
  }
  engine::GameObject* go = engine::Instantiate(*tpl, at, engine::Quaternion(1, 0, 0, 0));
  if (!go) return nullptr;
  // Inactive children are searched too. An object without a bullet is still returned, with a
  // warning in the log.
  if (auto* bullet = go->GetComponentInChildren<QmBulletComponent>(true))
    bullet->setQmGwInfo(me, skillName, nullptr);
  else
    QmLog::Warning("skill template without QmBulletComponent " + skill->prefabPath);
  return go;
}

namespace {
// Accepts null, so a spawner can pass on the result of SpawnArmed untested and skip the aiming
// when nothing was made.
QmBulletComponent* BulletOf(engine::GameObject* go) {
  return go ? go->GetComponentInChildren<QmBulletComponent>(true) : nullptr;
}
}  // namespace

engine::GameObject* PlayerControl::bulletSend(const engine::Vector3& start, const engine::Vector3& aimPoint,
                                              const std::string& skillName) {
  engine::GameObject* go = SpawnArmed(skillName, start, true);
  if (auto* b = BulletOf(go)) b->SetTarget(start, aimPoint);
  return go;
}

engine::GameObject* PlayerControl::bulletSendTarget(const engine::Vector3& start, engine::Transform* aimTarget,
                                                    const std::string& skillName) {
  engine::GameObject* go = SpawnArmed(skillName, start, true);
  // Hands over the transform rather than a position, so the bullet can keep after a monster that
  // moves.
  if (auto* b = BulletOf(go)) b->SetFollowTarget(aimTarget);
  return go;
}

engine::GameObject* PlayerControl::bulletRange(const engine::Vector3& point, const std::string& skillName) {
  engine::GameObject* go = SpawnArmed(skillName, point, true);
  if (auto* b = BulletOf(go)) b->SetRangeTarget(point);
  return go;
}

engine::GameObject* PlayerControl::bulletBuff(const std::string& skillName) {
  if (!useZbplayerInfo) return nullptr;
  // Looked up here as well as in SpawnArmed because the status display needs the skill's haveTime.
  const auto skill = FindSkill(skillName);
  if (!skill) return nullptr;
  // Only these four skills have a status to show; a buff of another name is spawned without one.
  static const std::pair<const char*, int> kBuffs[] = {{"战神附体", PlayerStatusPanel::kAttackUp},
                                                        {"灵盾护决", PlayerStatusPanel::kDefenceUp},
                                                        {"大地回春", PlayerStatusPanel::kHpRegen},
                                                        {"摄灵剑决", PlayerStatusPanel::kMpRegen}};
  if (auto* panel = playerStateView.get())
    for (const auto& [name, state] : kBuffs)
      if (skillName == name) panel->showState(state, skill->haveTime);
  engine::GameObject* go = SpawnArmed(skillName, transform()->position(), true);
  if (auto* b = BulletOf(go)) b->SetBuffer(transform());
  return go;
}

engine::GameObject* PlayerControl::bulletAttack(const engine::Vector3& point, const std::string& skillName) {
  // Passing false for pay makes the melee blow free of MP, unlike the other spawners.
  engine::GameObject* go = SpawnArmed(skillName, point, false);
  if (auto* b = BulletOf(go)) b->SetRangeTarget(point);
  return go;
}

// ---------------------------------------------------------------- potions

void PlayerControl::DrinkPro(const std::string& potionName) {
  auto pd = playerData();
  if (!pd || !useZbplayerInfo) return;
  auto& potions = pd->yaopingArray;
  // The list may hold null entries, so each is tested before its name is read.
  auto it = std::find_if(potions.begin(), potions.end(), [&](const auto& p) { return p && p->name == potionName; });
  if (it == potions.end()) {
    QmLog::Info("yao not have find");
    return;
  }
  // A copy of the pointer, not a reference into the list, keeps the potion alive when its entry is
  // erased below.
  const std::shared_ptr<QmYpInfo> potion = *it;
  // A path shorter than two characters counts as no sound.
  if (potion->audioPath.size() >= 2) AudioManager::Play(potion->audioPath);
  QmGwInfo& me = *useZbplayerInfo;
  // The percentage is taken of the maximum, not of the current value, and rounds down. With 50 of
  // 200, a flat 30 and 20 percent give 50 + 30 + 40 = 120; from 180 the sum is 250 and is cut to
  // 200. The sum is done in 64 bits so that large stats cannot overflow before the cut.
  auto restore = [](int32_t cur, uint32_t flat, uint32_t percent, int32_t max) {
    const int64_t gained = static_cast<int64_t>(cur) + flat + static_cast<int64_t>(percent) * max / 100;
    return static_cast<int32_t>(std::min<int64_t>(gained, max));
  };
  me.curHp = restore(me.curHp, potion->hp, potion->hpAdd, me.hp);
  me.curMp = restore(me.curMp, potion->mp, potion->mpAdd, me.mp);
  setCurHpMp(me);
  // A stored count of 0 or less is the last one too.
  potion->count = stat::sub(potion->count, 1);
  // The iterator dates from the search above, so nothing in between may add or remove potions.
  if (potion->count <= 0) potions.erase(it);
  // Saved after the count has changed and any spent entry is gone; the bag and the action bar are
  // refreshed last for the same reason.
  SaveCurrentCharacter("potion");
  if (auto* bag = qmYaopBaoView.get()) bag->AddAllItem();
  if (auto* bar = qmActionBarView.get()) bar->ShowActionArray();
}

}  // namespace qmgame
