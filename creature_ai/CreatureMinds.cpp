// The creature controller: waking, binding a record, the HP bar, the beast's
// rebuild and potions, animation flags and movement.
#include "creature_ai/CreatureMinds.h"

#include <algorithm>
#include <cmath>

#include "creature_ai/ArenaFight.h"
#include "creature_ai/CreatureOutlets.h"
#include "creature_ai/StateLists.h"
#include "creature_ai/states/FollowState.h"
#include "creature_ai/states/IdleState.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/QmLog.h"
#include "foundation/TimerManager.h"
#include "gamedata/GlobalData.h"
#include "gamedata/GlobalGameFun.h"
#include "gamedata/PlayerData.h"
#include "gamedata/tables/QmYpInfoArray.h"
#include "gamedata/tables/QmZbInfoArray.h"
#include "world/badges/QmLizhiStateView.h"

namespace qmgame {

// Hashed once at static initialisation, so the flag setters pass an integer instead of hashing a
// name at each call.
const int CreatureMinds::isRun = engine::Animator::StringToHash("isRun");
const int CreatureMinds::isDeath = engine::Animator::StringToHash("isDeath");
const int CreatureMinds::isAttack = engine::Animator::StringToHash("isAttack");
const int CreatureMinds::isWalk = engine::Animator::StringToHash("isWalk");
const int CreatureMinds::isKongda = engine::Animator::StringToHash("isKongda");

CreatureMinds::CreatureMinds() : objectFinder(CreateObjectFinder()) {}

CreatureMinds::~CreatureMinds() = default;

CreatureMinds::Extras& CreatureMinds::extras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

engine::RandomSource& CreatureMinds::rng() const { return rng_ ? *rng_ : engine::Random::Global(); }

void CreatureMinds::ReadFields(const engine::FieldReader& f) {
  f.ReadRef("gwNameLable", gwNameLable);
  f.ReadRef("gwHpImage", gwHpImage);
  f.ReadRef("qmShowDamage", qmShowDamage);
  f.ReadRef("qmLizhiStateView", qmLizhiStateView);
  f.ReadRef("sendBody", sendBody);
  f.ReadRef("bgBody", bgBody);
  f.ReadRef("wuqiBody", wuqiBody);
  // (Rarely in a template: the extras are made only for those that name them.)
  if (f.Has("sightTransform")) f.ReadRef("sightTransform", extras().sightTransform);
  if (f.Has("itemDiaoLuoObj")) f.ReadRef("itemDiaoLuoObj", extras().itemDiaoLuoObj);
  f.Read("rangeDistance", rangeDistance);
  f.Read("sightFOV", sightFOV);
  f.Read("sightDistance", sightDistance);
  f.Read("eyePosition", eyePosition);
  f.Read("useSightFalloff", useSightFalloff);
  f.Read("keepAgentUpright", keepAgentUpright);
  f.Read("raycastLayers", raycastLayers);
}

void CreatureMinds::Awake() {
  ownTransform_ = Component::transform();
  aiTransform = ownTransform_;
  animator = gameObject()->GetComponent<engine::Animator>();
  navMeshAgent = gameObject()->GetComponent<engine::NavMeshAgent>();
  timerManager = gameObject()->GetComponent<TimerManager>();
  // BindRecord starts the one-second tick only when a timer manager is held, so an object without
  // one gets it here. Records must therefore be bound after Awake.
  if (!timerManager) timerManager = gameObject()->AddComponent<TimerManager>();
  SetAnimatorBool(isRun, false);
  SetAnimatorBool(isDeath, false);
  SetAnimatorBool(isAttack, false);
  SetAnimatorBool(isKongda, false);
  SetAnimatorBool(isWalk, true);
  objectFinder->CacheTransforms();
  if (extras_)
    for (auto& t : extras_->triggers)
      if (t) t->HandleInit(*this, objectFinder.get());
  // Starts as the creature's own place, so before the first move it does not read as heading for
  // the world origin.
  currentDestination = transform()->position();
  awake_ = true;
}

// The names must match the strings given to Invoke in BindRecord, animatorAttackFun and
// animatorKongdaFun. A name changed on one side only ends in the false branch, and the delayed
// step never runs.
bool CreatureMinds::CallOwnMethod(const std::string& name) {
  if (!awake_) return false;
  if (name == "setRigiDoby") {
    BuildMonsterStates(*this);
  } else if (name == "setRigiDobyLinshou") {
    BuildBeastStates(*this);
  } else if (name == "TimeOutFun") {
    TimeOutFun();
  } else {
    return false;
  }
  return true;
}

void CreatureMinds::Start() { ChangeActiveState(initialState); }

void CreatureMinds::SetAnimatorBool(int hash, bool value) {
  if (animator) animator->SetBool(hash, value);
}

void CreatureMinds::ShowWeapon(const std::string& weaponName) {
  auto row = QmZbInfoArray::GetInstance().getZbInfo(weaponName);
  if (!row || !wuqiBody) return;
  const std::string& path = row->prefabPath;
  // The holder's child is named like the last part of the prefab path: "a/b/sword" has its last
  // slash at index 3, so "sword" is looked up. A path without a slash is used whole.
  const auto slash = path.find_last_of('/');
  const std::string child = slash == std::string::npos ? path : path.substr(slash + 1);
  // A lookup by name (the holder's children may be made only when named).
  if (engine::Transform* c = wuqiBody->Find(child); c && c->gameObject()) c->gameObject()->SetActive(true);
}

namespace {

// The combat copy afresh: the bound record with the player's equipment rules
// applied.
void RebuildCombatCopy(CreatureMinds& m) {
  // A deep clone, because the bound record may be shared by many creatures or belong to the save,
  // and damage must land on this creature alone. Each call makes a new object, so whoever holds
  // the old copy, such as the badges, has to be bound again.
  m.qmUseZbGwInfo = QmDeepCopyTool::DeepClone(m.qmGwInfo);
  if (auto pd = GlobalData::GetInstance().playerData) pd->UseGwSlefZBeiData(*m.qmUseZbGwInfo);
}

}  // namespace

// The constness of the caller's pointer picks the overload, and with it whether ownRecord() gives
// the record out for writing. Pass shared rows as pointers to const. A null record leaves the
// earlier binding as it was.
void CreatureMinds::setGwInfo(std::shared_ptr<QmGwInfo> record, AiType type) {
  if (record) BindRecord(std::move(record), true, type);
}

void CreatureMinds::setGwInfo(std::shared_ptr<const QmGwInfo> record, AiType type) {
  if (record) BindRecord(std::move(record), false, type);
}

void CreatureMinds::BindRecord(std::shared_ptr<const QmGwInfo> record, bool writable, AiType type) {
  qmGwInfo = std::move(record);
  recordWritable_ = writable;
  aiType = type;
  // Needs qmGwInfo set just above, and must come before the label, hit points and badges below,
  // which all read the new copy.
  RebuildCombatCopy(*this);
  if (!qmGwInfo->wqName.empty()) ShowWeapon(qmGwInfo->wqName);
  if (aiType == AiType::gw) {
    // A monster with this text anywhere in its name begins the current arena fight; DeadPro later
    // asks the same ArenaFight whether it is already won.
    if (qmGwInfo->name.find("玩家") != std::string::npos) ArenaFight::Current().Begin();
    if (gwNameLable)
      gwNameLable->SetText(qmUseZbGwInfo->name + "-" +
                           GlobalGameFun::convertLevel(qmUseZbGwInfo->bLevel, qmUseZbGwInfo->sLevel));
    Invoke("setRigiDoby", 2);
  } else if (aiType == AiType::lingshou) {
    if (gwNameLable) gwNameLable->SetText(qmUseZbGwInfo->name + "-灵兽");
    Invoke("setRigiDobyLinshou", 2);
  }
  // Filled only after the equipment rules have run on the copy, so the creature starts full by its
  // equipped maxima, not by the current values stored in the record.
  qmUseZbGwInfo->curHp = qmUseZbGwInfo->hp;
  qmUseZbGwInfo->curMp = qmUseZbGwInfo->mp;
  setCurHp(*qmUseZbGwInfo);
  if (timerManager) {
    // The timer's callback holds a Ref rather than a bare this, so a tick that comes after the
    // creature is destroyed finds none and does nothing.
    engine::Ref<CreatureMinds> self = this;
    timerManager->AddTimer(std::make_shared<Timer>(
        "SecondTickPro", 1.0f, 0,
        [self](const std::string& n) {
          if (CreatureMinds* m = self.get()) m->SecondTickPro(n);
        },
        std::string("SecondTickPro")));
  }
  // peek() leaves badges that still wait as a lazy part unmade; badges() binds those when they are
  // first needed.
  if (QmLizhiStateView* b = qmLizhiStateView.peek()) b->setQmGwInfo(qmUseZbGwInfo);
}

QmLizhiStateView* CreatureMinds::badges() {
  QmLizhiStateView* b = qmLizhiStateView.get();
  // The badges may have been made after the record was bound, or still hold a copy that has since
  // been replaced. Comparing the pointers catches both.
  if (b && b->qmGwInfo != qmUseZbGwInfo) b->setQmGwInfo(qmUseZbGwInfo);
  return b;
}

// Changes no hit points: it shows those of the record handed in, so callers write curHp first and
// call this afterwards.
void CreatureMinds::setCurHp(const QmGwInfo& record) {
  CreatureOutlets& out = CreatureOutlets::Get();
  GlobalData& g = GlobalData::GetInstance();
  if (record.curHp >= 1) {
    if (gwHpImage) {
      // The cast keeps the fraction: 30 of 120 gives 0.25, where integer division would give 0. A
      // maximum of 0 or less gives an empty bar instead of a division by zero.
      const float fill = record.hp > 0 ? static_cast<float>(record.curHp) / static_cast<float>(record.hp) : 0.0f;
      gwHpImage->SetFillAmount(std::isfinite(fill) ? fill : 0.0f);
    }
    if (aiType == AiType::gw && g.curAttackCreatureMinds) out.showTargetPanel(g.curAttackCreatureMinds);
    if (aiType == AiType::lingshou && g.curLingshouCreatureMinds) out.showBeastPanel(record);
  } else {
    if (aiType == AiType::gw) out.hideTargetPanel();
    if (aiType == AiType::lingshou && g.curLingshouCreatureMinds) out.hideBeastPanel();
  }
}

// Rebuilds the beast's copy from its record, for when its equipment has changed. Values gathered
// on the old copy are dropped, and only the hit points are filled up here.
void CreatureMinds::setLinShouZbInfo() {
  if (!qmGwInfo) return;
  RebuildCombatCopy(*this);
  qmUseZbGwInfo->curHp = qmUseZbGwInfo->hp;
  setCurHp(*qmUseZbGwInfo);
  if (QmLizhiStateView* b = qmLizhiStateView.peek()) b->setQmGwInfo(qmUseZbGwInfo);
}

void CreatureMinds::DrinkPro(const std::string& potionName) {
  if (aiType == AiType::gw || !qmUseZbGwInfo) return;
  auto pd = GlobalData::GetInstance().playerData;
  if (!pd) return;
  auto& bag = pd->yaopingArray;
  auto it = std::find_if(bag.begin(), bag.end(), [&](const auto& p) { return p && p->name == potionName; });
  if (it == bag.end()) {
    QmLog::Info("yao not have find");
    return;
  }
  const auto potion = *it;
  if (potion->audioPath.size() > 1) CreatureOutlets::Get().playSound(potion->audioPath);
  QmGwInfo& c = *qmUseZbGwInfo;
  // The sum is made in 64 bits so a large potion cannot overflow before the cap applies: 90 + 50
  // with a maximum of 100 gives 140, cut to 100.
  c.curHp = static_cast<int32_t>(std::min<int64_t>(int64_t{c.curHp} + potion->hp, c.hp));
  c.curMp = static_cast<int32_t>(std::min<int64_t>(int64_t{c.curMp} + potion->mp, c.mp));
  setCurHp(c);
  potion->count -= 1;
  if (potion->count <= 0) bag.erase(it);
  // Comes after the count is lowered and an emptied entry removed, so what is saved and shown is
  // the bag after the drink.
  CreatureOutlets::Get().save();
  CreatureOutlets::Get().refreshPotionViews();
}

// ---- animation ----

void CreatureMinds::animatorIdLeFun() {
  // Clears the four motion flags and leaves isDeath and isAttackBool alone. The walk, run and
  // attack functions call this first and then raise their own flag, so no two motions stay on
  // together.
  SetAnimatorBool(isWalk, false);
  SetAnimatorBool(isRun, false);
  SetAnimatorBool(isAttack, false);
  SetAnimatorBool(isKongda, false);
}

void CreatureMinds::animatorWalkFun() {
  animatorIdLeFun();
  SetAnimatorBool(isWalk, true);
}

void CreatureMinds::animatorRunFun() {
  animatorIdLeFun();
  SetAnimatorBool(isRun, true);
}

void CreatureMinds::animatorAttackFun() {
  animatorIdLeFun();
  SetAnimatorBool(isAttack, true);
  // getAnimatorAttack() answers true from here until TimeOutFun runs, half a second later.
  isAttackBool = true;
  Invoke("TimeOutFun", 0.5f);
}

void CreatureMinds::animatorKongdaFun() {
  SetAnimatorBool(isRun, false);
  SetAnimatorBool(isWalk, false);
  SetAnimatorBool(isAttack, false);
  SetAnimatorBool(isKongda, true);
  isAttackBool = true;
  Invoke("TimeOutFun", 3.0f);
}

// Ends both timed motions, the attack and the kongda, so either may schedule it without saying
// which one it was.
void CreatureMinds::TimeOutFun() {
  SetAnimatorBool(isAttack, false);
  SetAnimatorBool(isKongda, false);
  isAttackBool = false;
}

// ---- movement ----

void CreatureMinds::startRun() {
  if (navMeshAgent) navMeshAgent->SetEnabled(true);
}

void CreatureMinds::stopRun() {
  // A disabled agent makes MoveAgent skip its steering block until startRun; the goal is still
  // recorded and externalMove still called.
  if (navMeshAgent) navMeshAgent->SetEnabled(false);
}

void CreatureMinds::MoveAgent(const engine::Vector3& point, float speed, float rotSpeed,
                              engine::Transform* rotationTarget) {
  currentDestination = point;
  targetRotationPoint = point;
  rotationSpeed = rotSpeed;
  engine::NavMeshAgent* agent = navMeshAgent.get();
  if (agent && agent->enabled()) {
    agent->SetSpeed(speed);
    // Takes turning away from the agent, since the Rotate call below does it; with both at work
    // they would add up.
    agent->SetAngularSpeed(0);
    agent->SetDestination(point);
    engine::Vector3 dir = agent->velocity();
    const float mag = glm::length(dir);
    // Looks towards the target instead of along the path, but keeps the velocity's length, so a
    // standing creature still gets a zero vector and does not turn.
    if (rotationTarget) dir = engine::math::Normalized(rotationTarget->position() - transform()->position()) * mag;
    if (keepAgentUpright) {
      dir.y = 0;
      // Restores the length lost with the height: (3, 4, 0) has length 5, is flattened to (3, 0,
      // 0) and becomes (5, 0, 0).
      dir = engine::math::Normalized(dir) * mag;
    }
    // The share of the wanted speed actually reached, at most 1: moving at 2.5 with a speed of 5
    // gives 0.5, so a creature just setting off turns slowly. A speed of 0 gives 0 and avoids the
    // division.
    const float factor = speed > 0 ? std::min(1.0f, glm::length(agent->velocity()) / speed) : 0.0f;
    // The cross product is the axis to turn about, and its length shrinks to zero as forward lines
    // up with dir, so the turn fades out by itself.
    const engine::Vector3 turn = glm::cross(transform()->forward(), dir);
    if (rotSpeed != 0 && factor != 0) transform()->Rotate(turn * engine::Time::deltaTime() * rotSpeed * factor, true);
  }
  if (extras_ && extras_->externalMove) extras_->externalMove(point, speed, rotSpeed);
}

void CreatureMinds::MoveAgent(engine::Transform* target, float speed, float rotSpeed) {
  if (!target) return;
  // Remembers the target for a later RotateAgent() without arguments; the move itself passes no
  // rotation target and so turns along the velocity.
  RotateAgent(target, rotSpeed);
  MoveAgent(target->position(), speed, rotSpeed, nullptr);
}

// Only notes the target and speed; the turn happens when RotateAgent() without arguments is
// called.
void CreatureMinds::RotateAgent(engine::Transform* target, float rotSpeed) {
  if (!target) return;
  targetRotationPoint = target->position();
  lastKnownRotationTarget = target;
  rotationSpeed = rotSpeed;
}

void CreatureMinds::RotateAgent() {
  engine::Transform* target = lastKnownRotationTarget.get();
  if (!target) return;
  FaceTowards(target->position());
}

engine::Vector3 CreatureMinds::GetSightPosition(engine::Transform* from) const {
  if (from) return from->position();
  if (engine::Transform* sight = extras_ ? extras_->sightTransform.get() : nullptr) return sight->position();
  // The last choice, after the given transform and the template's sight point: eyePosition is in
  // the creature's own space, so the default (0, 1.5, 0) moves and turns with it.
  return transform()->TransformPoint(eyePosition);
}

float CreatureMinds::GetHealthValue() const {
  return qmUseZbGwInfo ? static_cast<float>(qmUseZbGwInfo->curHp) : 0.0f;
}

void CreatureMinds::DestroyObject() { engine::Destroy(gameObject()); }

void CreatureMinds::FaceTowards(const engine::Vector3& p) {
  engine::Transform* t = transform();
  const engine::Vector3 own = t->position();
  const engine::Vector3 at(p.x, own.y, p.z);
  const engine::Vector3 d = at - own;
  // Compares squared lengths, so the limit is a distance of 0.00001. Below that there is no
  // direction to look in.
  if (d.x * d.x + d.z * d.z < 1e-10f) return;
  const bool rotates = navMeshAgent && navMeshAgent->updateRotation();
  // The agent's own rotation is off while LookAt sets the new one, then put back to what it was,
  // so a caller's setting survives.
  if (navMeshAgent) navMeshAgent->SetUpdateRotation(false);
  t->LookAt(at);
  if (navMeshAgent) navMeshAgent->SetUpdateRotation(rotates);
}

}  // namespace qmgame
