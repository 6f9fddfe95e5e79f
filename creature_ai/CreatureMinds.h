#pragma once
// CreatureMinds: the controller of every monster (objects tagged "Gw") and
// of the deployed spirit beast. It takes the creature's record, keeps a
// combat copy with the creature's own equipment, runs the one-second tick,
// builds the state list 2 s later and then walks it every frame: the first
// state whose triggers all hold becomes current, the idle state when none
// does. It moves through its NavMeshAgent, casts skills as projectiles, takes
// hits through the shared damage rule, and pays the player when a monster
// dies.
//
//   auto* minds = monster->GetComponent<CreatureMinds>();
//   minds->setGwInfo(table.getGwInfo("红骷髅"), AiType::gw);  // list built 2 s later
//
// Rules:
// - Every reference to another engine object is an engine::Ref and is
//   tested before use; a destroyed target, attacker or player counts as none
//   and the creature falls back to idle.
// - States and triggers are plain objects owned by this controller.
// - A death is handled once: from then until the object is gone at the end
//   of the frame, hits and ticks have no effect.
//
// Scene fields (object paths inside the template): "gwNameLable" (a Text),
// "gwHpImage" (an Image), "qmShowDamage" (the floating numbers' object; it
// may be a lazy part, made at the first number shown),
// "qmLizhiStateView" (the badges' object), "sendBody", "bgBody", "wuqiBody",
// "sightTransform", "itemDiaoLuoObj"; numbers "rangeDistance" (20),
// "sightFOV" (180), "sightDistance" (50), "eyePosition" ([0, 1.5, 0]),
// "useSightFalloff", "keepAgentUpright" (true).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "creature_ai/AIObject.h"
#include "creature_ai/BaseState.h"
#include "creature_ai/BaseTrigger.h"
#include "creature_ai/CreatureMindVariable.h"
#include "creature_ai/TaggedObjectFinder.h"
#include "engine/core/LazyRef.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "gamedata/QmGwInfo.h"
#include "gamedata/QmSkillInfo.h"
#include "world/combat/DamageTarget.h"
#include "world/spawn/SpawnedCreature.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class NavMeshAgent;
class RandomSource;
class Text;
class Transform;
}  // namespace engine

namespace CreatureMind {
class IdleState;
class FollowState;
}  // namespace CreatureMind

namespace qmgame {

class QmLizhiStateView;
class TimerManager;

// What drives a creature; numbered apart from GwType.
enum class AiType : int32_t { no = 0, gw = 1, lingshou = 2, daolv = 3, shenglong = 4, haizhi = 5, dizhi = 6 };

class CreatureMinds : public CreatureMind::AIComponent, public DamageTarget, public SpawnedCreature {
 public:
  CreatureMinds();
  ~CreatureMinds() override;
  CreatureMinds(const CreatureMinds&) = delete;

  struct Extras;  // what few creatures use (below)

  // ---- what every frame reads ----
  // (Declared first, so it fills the object's first cache lines right after
  // the bases: a resting creature's frame reads the machine, the animator
  // and agent handles, the extras' handle and the own transform, all in two
  // lines; a moving one the movement fields and the combat copy in the
  // next. A frame of thousands of creatures is bound by the lines it
  // touches, so a field read every frame belongs here and a rare one below.)
  std::vector<CreatureMind::BaseState*> states;  // priority order; owned by this controller
  CreatureMind::BaseState* currentState = nullptr;
  CreatureMind::BaseState* previousState = nullptr;
  CreatureMind::BaseState* lockState = nullptr;
  CreatureMind::IdleState* idelState = nullptr;
  std::unique_ptr<CreatureMind::TaggedObjectFinder> objectFinder;
  engine::Vector3 thisPos{0, 0, 0};
  bool isActive = false;  // (the flags fill the space behind thisPos)

 private:
  bool deathHandled_ = false;

 public:
  bool keepAgentUpright = true;
  bool isAttackBool = false;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::NavMeshAgent> navMeshAgent;

 private:
  std::unique_ptr<Extras> extras_;
  engine::Transform* ownTransform_ = nullptr;

 public:
  // The own object's transform, as the component's transform() gives it
  // (kept at wake, so a frame reads it here instead of from the game object,
  // whose transform is fixed for its life).
  engine::Transform* transform() const { return ownTransform_ ? ownTransform_ : Component::transform(); }
  float rotationSpeed = 0;
  std::shared_ptr<QmGwInfo> qmUseZbGwInfo;  // the combat copy, this creature's alone
  engine::Vector3 currentDestination{0, 0, 0};
  engine::Vector3 targetRotationPoint{0, 0, 0};
  // The animator parameters' hashes (the same for every creature).
  static const int isRun, isDeath, isAttack, isWalk, isKongda;

  // ---- the state machine ----
  CreatureMind::BaseState* initialState = nullptr;

  virtual std::unique_ptr<CreatureMind::TaggedObjectFinder> CreateObjectFinder();
  void ChangeActiveState(CreatureMind::BaseState* newState);
  CreatureMind::BaseState* GetStateByName(const std::string& stateName) const;
  template <class T>
  T* GetState() const {
    for (auto* s : states)
      if (auto* t = dynamic_cast<T*>(s)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetStates() const {
    std::vector<T*> out;
    for (auto* s : states)
      if (auto* t = dynamic_cast<T*>(s)) out.push_back(t);
    return out;
  }
  // The closest of `transforms` to thisPos by squared distance (the first of
  // equal ones); none for an empty list.
  engine::Transform* GetClosestPlayer(const std::vector<engine::Ref<engine::Transform>>& transforms,
                                      float* sqrDistance = nullptr) const;
  std::vector<std::string> GetVariableNames() const;
  void SetActive(bool on) { isActive = on; }
  // Takes a state into this controller's keeping (the list builder).
  template <class T>
  T* Adopt(std::unique_ptr<T> state) {
    T* raw = state.get();
    ownedStates_.push_back(std::move(state));
    return raw;
  }
  // Room for `count` more adopted states (a builder that knows its count).
  void ReserveStates(size_t count) { ownedStates_.reserve(ownedStates_.size() + count); }
  // Makes `idle` the fallback and `list` the priority list, and starts the
  // machine (current and previous state = idle).
  void StartStates(CreatureMind::IdleState* idle, std::vector<CreatureMind::BaseState*> list);

  // ---- template references ----
  engine::Ref<engine::Text> gwNameLable;
  engine::Ref<engine::Image> gwHpImage;
  engine::LazyRef<engine::GameObject> qmShowDamage;
  engine::LazyRef<QmLizhiStateView> qmLizhiStateView;  // may wait as a lazy part: see badges()
  engine::LazyRef<engine::Transform> sendBody, bgBody, wuqiBody;  // may be made at their first use

  // ---- cached at wake (with the animator and the agent above) ----
  engine::Ref<engine::Transform> aiTransform;
  engine::Ref<TimerManager> timerManager;

  // ---- sight and turning ----
  int raycastLayers = ~0;
  bool useSightFalloff = true;
  float sightFOV = 180;
  float sightDistance = 50;
  engine::Vector3 eyePosition{0, 1.5f, 0};
  engine::Ref<engine::Transform> lastKnownRotationTarget;
  // (keepAgentUpright, currentDestination, targetRotationPoint and
  // rotationSpeed are read every frame: above.)

  // ---- the creature ----
  // The record given to setGwInfo. A monster's is only read from then on and
  // may be shared by many (a table row, a spawner's record); a spirit beast's
  // is the entry of the save's beast list itself, written through ownRecord().
  // The combat copy, qmUseZbGwInfo, is read every frame: above.
  std::shared_ptr<const QmGwInfo> qmGwInfo;
  AiType aiType = AiType::gw;
 private:
  bool recordWritable_ = false;  // qmGwInfo was given as writable
 public:
  CreatureMind::FollowState* gwfollowState = nullptr;
  bool isttAttack = false;
  float rangeDistance = 20;

  // ---- what few creatures use ----
  // None of the built creatures sets any of this (a flight navigator, the
  // animation records, content lists with variables or controller triggers,
  // a sight or drop point in the template), so it is made only when first
  // asked for through extras(); until then each reads as empty.
  struct Extras {  // (declared at the top)
    // Told of every state change (the animation records).
    std::function<void(CreatureMind::BaseState* now, CreatureMind::BaseState* before)> onStateChanged;
    // Takes over the agent's moves (a flight navigator).
    std::function<void(const engine::Vector3&, float, float)> externalMove;
    std::vector<CreatureMind::CreatureMindVariable> userVariables;
    std::vector<std::unique_ptr<CreatureMind::BaseTrigger>> triggers;  // initialised at wake, never evaluated
    engine::Ref<engine::Transform> sightTransform, itemDiaoLuoObj;
    std::string gwName;
  };
  // The extras, made on first use (to set them).
  Extras& extras();
  // The extras when made; none otherwise (to read them without making them).
  const Extras* peekExtras() const { return extras_.get(); }
  Extras* peekExtras() { return extras_.get(); }

  // ---- entry points ----
  // Binds a record the creature may write (a spirit beast's list entry:
  // its level-ups land there) ...
  void setGwInfo(std::shared_ptr<QmGwInfo> record, AiType type);
  // ... or one it only reads, shared with others (a monster's row).
  void setGwInfo(std::shared_ptr<const QmGwInfo> record, AiType type);
  // The bound record when it was given as writable, else none.
  QmGwInfo* ownRecord() const { return recordWritable_ ? const_cast<QmGwInfo*>(qmGwInfo.get()) : nullptr; }
  // The badges bound to the combat record, made first when they wait as a
  // lazy part of the template: ask only to show something.
  QmLizhiStateView* badges();
  // ---- what the map's spawners hand over and count ----
  void TakeMonsterRecord(std::shared_ptr<const QmGwInfo> record) override { setGwInfo(std::move(record), AiType::gw); }
  const QmGwInfo* SpawnRecord() const override { return qmGwInfo.get(); }
  void setLinShouZbInfo();
  void DrinkPro(const std::string& potionName);
  void Damage(const QmGwInfo& attacker, const QmSkillInfo& skill,
              engine::Ref<CreatureMinds> attackerMinds) override;
  void setCurHp(const QmGwInfo& record);
  void SecondTickPro(const std::string& name);
  void DeadPro();
  // True once a death has been handled (the object goes at the frame's end).
  bool deathHandled() const { return deathHandled_; }

  // ---- services for the states ----
  void animatorIdLeFun();
  void animatorWalkFun();
  void animatorRunFun();
  void animatorAttackFun();
  void animatorKongdaFun();
  void TimeOutFun();
  bool getAnimatorAttack() const { return isAttackBool; }
  void animatorSkillingFun(bool) {}
  void animatorSkillSendFun(bool) {}
  void startRun();
  void stopRun();
  void MoveAgent(const engine::Vector3& point, float speed, float rotSpeed, engine::Transform* rotationTarget);
  void MoveAgent(engine::Transform* target, float speed, float rotSpeed);
  virtual void RotateAgent();
  void RotateAgent(engine::Transform* target, float rotSpeed);
  engine::Vector3 GetSightPosition(engine::Transform* from = nullptr) const;
  float GetHealthValue() const;
  engine::Transform* GetTransform() const { return aiTransform.get(); }
  void DestroyObject();
  void PlayAudio() {}
  // Turns the creature to look at (p.x, own height, p.z); nothing when p is
  // straight above or below it.
  void FaceTowards(const engine::Vector3& p);
  // The closest "Player"-tagged object of the shared finder, seen from thisPos.
  engine::Transform* Target() const;
  // The player character's transform (none before the player exists).
  engine::Transform* PlayerTransform() const;
  void SkillTime(const QmSkillInfo& skill);
  // The return home of GoBackState (CreatureMindsGoBack.cpp): a timer
  // "GoBackAddGwHp" heals a tenth of the hit points each second for 10 s, and
  // a monster's target panel closes.
  void goBackState();
  void GoBackAddGwHp(int32_t tick);
  void bulletSend(const std::string& skillName, const engine::Vector3& start, const engine::Vector3& target);

  // The random source of the hit and drop rolls (the engine's stream unless
  // set; tests seed their own).
  void SetRandom(std::shared_ptr<engine::RandomSource> rng) { rng_ = std::move(rng); }
  engine::RandomSource& rng() const;

  void ReadFields(const engine::FieldReader& fields) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  // "setRigiDoby", "setRigiDobyLinshou" and "TimeOutFun" for Invoke, known
  // from Awake on (answered by the type: no method table per creature).
  bool CallOwnMethod(const std::string& name) override;

 private:
  std::vector<std::unique_ptr<CreatureMind::BaseState>> ownedStates_;
  std::shared_ptr<engine::RandomSource> rng_;
  bool awake_ = false;  // Awake ran: the named methods answer
  // The player controller's transform, found by type when none is held.
  mutable engine::Ref<engine::Transform> player_;
  mutable long long playerSearchFrame_ = -1;
  void SetAnimatorBool(int hash, bool value);
  void BindRecord(std::shared_ptr<const QmGwInfo> record, bool writable, AiType type);
  void ShowWeapon(const std::string& weaponName);
};

}  // namespace qmgame
