/*
 * Builds a creature's states, hands their ownership to the controller and starts its machine. The
 * builders share one path: reserve room, make the idle fallback, adopt and initialise the listed
 * states, then let Finish start the machine. The lists themselves hold plain pointers, and their
 * order is the priority in which CreatureMinds::Update tries the states. A table from type name to
 * factory serves the lists that are built by name.
 */
#include "creature_ai/StateLists.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/AnimatorAttackState.h"
#include "creature_ai/states/AttackState.h"
#include "creature_ai/states/DeadState.h"
#include "creature_ai/states/DefendState.h"
#include "creature_ai/states/FleeState.h"
#include "creature_ai/states/FollowState.h"
#include "creature_ai/states/GetHelpState.h"
#include "creature_ai/states/GetInvisibleState.h"
#include "creature_ai/states/GoBackPlayerState.h"
#include "creature_ai/states/GoBackState.h"
#include "creature_ai/states/GotHitState.h"
#include "creature_ai/states/HelpState.h"
#include "creature_ai/states/LingshouFollowState.h"
#include "creature_ai/states/OffMeshLinkState.h"
#include "creature_ai/states/PatrolState.h"
#include "creature_ai/states/SeekState.h"
#include "creature_ai/states/StateSkeleton.h"
#include "creature_ai/states/StepBackState.h"
#include "creature_ai/states/WanderState.h"
#include "creature_ai/states/IdleState.h"
#include "creature_ai/states/LingShouGoBackState.h"
#include "creature_ai/states/QmAttackState.h"
#include "creature_ai/states/QmLingshouAttackState.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/QmLog.h"
#include "gamedata/tables/QmSkillInfoArray.h"

#include <functional>
#include <utility>

namespace qmgame {

namespace {

using CreatureMind::BaseState;

// The idle state is adopted and initialised like the others but stays out of the list; Update
// falls back to it when no listed state's triggers pass.
CreatureMind::IdleState* MakeIdle(CreatureMinds& minds) {
  auto* idle = minds.Adopt(std::make_unique<CreatureMind::IdleState>());
  idle->InitState(minds);
  return idle;
}

// Needs a record: the callers test qmUseZbGwInfo first. Attacks follow the order of skillArray, so
// when two of them could fire in the same frame the earlier skill wins.
template <class Attack>
void AddAttacks(CreatureMinds& minds, std::vector<BaseState*>& list) {
  for (const std::string& name : minds.qmUseZbGwInfo->skillArray) {
    auto row = QmSkillInfoArray::GetInstance().getSkillInfo(name);
    if (!row) continue;  // the lookup logged it
    auto attack = std::make_unique<Attack>();
    // These fields are filled in before InitState runs, so initialisation already sees them.
    attack->distance = 10;
    attack->attackType = CreatureMind::QmAttackState::AttackType::Skill;
    attack->qmSkillInfo = row;
    // Adopt takes the ownership and gives back the typed pointer; the list only borrows it.
    auto* raw = minds.Adopt(std::move(attack));
    raw->InitState(minds);
    list.push_back(raw);
    QmLog::Info("skill name is " + name);
  }
}

// Runs last, because StartStates makes the machine active and from then on Update walks the list.
// A creature without a rigid body is started all the same.
void Finish(CreatureMinds& minds, CreatureMind::IdleState* idle, std::vector<BaseState*> list) {
  minds.StartStates(idle, std::move(list));
  if (auto* body = minds.gameObject()->GetComponent<engine::Rigidbody>()) {
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
  }
}

}  // namespace

// The idle fallback, the first state and one attack per skill: the room a
// list builder reserves (exact unless a skill has no row).
static size_t SkillCount(const CreatureMinds& minds) { return minds.qmUseZbGwInfo->skillArray.size(); }

// Without a record this returns before anything is changed. With three skills it reserves room for
// five states (idle, follow, three attacks) and for four list entries, as idle is not listed.
void BuildMonsterStates(CreatureMinds& minds) {
  if (!minds.qmUseZbGwInfo) return;
  minds.ReserveStates(2 + SkillCount(minds));
  auto* idle = MakeIdle(minds);
  std::vector<BaseState*> list;
  list.reserve(1 + SkillCount(minds));
  auto chase = std::make_unique<CreatureMind::FollowState>();
  // Set before InitState, and only when the creature has a qmGwInfo, which is tested apart from
  // the record checked above.
  if (minds.qmGwInfo && minds.qmGwInfo->isJingZhan) chase->stopThreshold = 1.2f;
  auto* follow = minds.Adopt(std::move(chase));
  follow->InitState(minds);
  minds.gwfollowState = follow;
  // Follow goes in ahead of the attacks, so an attack gets its turn only in frames where follow's
  // triggers fail.
  list.push_back(follow);
  AddAttacks<CreatureMind::QmAttackState>(minds, list);
  Finish(minds, idle, std::move(list));
}

void BuildBeastStates(CreatureMinds& minds) {
  if (!minds.qmUseZbGwInfo) return;
  minds.ReserveStates(2 + SkillCount(minds));
  auto* idle = MakeIdle(minds);
  std::vector<BaseState*> list;
  list.reserve(1 + SkillCount(minds));
  auto* back = minds.Adopt(std::make_unique<CreatureMind::LingShouGoBackState>());
  back->InitState(minds);
  // The way back comes first and so outranks every attack whenever its triggers pass.
  list.push_back(back);
  AddAttacks<CreatureMind::QmLingshouAttackState>(minds, list);
  Finish(minds, idle, std::move(list));
}

namespace {

using Factory = std::function<std::unique_ptr<BaseState>()>;

// Only the pointer to the name is kept, so pass a string literal. Each call of the factory makes a
// fresh state.
template <class T>
std::pair<const char*, Factory> Entry(const char* name) {
  return {name, [] { return std::unique_ptr<BaseState>(std::make_unique<T>()); }};
}

// Built on the first call and kept. A new state type needs an entry here before MakeState or
// BuildStateList can make it; the order matters only to StateTypeNames.
const std::vector<std::pair<const char*, Factory>>& Factories() {
  using namespace CreatureMind;
  static const std::vector<std::pair<const char*, Factory>> all = {
      Entry<IdleState>("IdleState"),
      Entry<FollowState>("FollowState"),
      Entry<QmAttackState>("QmAttackState"),
      Entry<QmLingshouAttackState>("QmLingshouAttackState"),
      Entry<LingShouGoBackState>("LingShouGoBackState"),
      Entry<AttackState>("AttackState"),
      Entry<AnimatorAttackState>("AnimatorAttackState"),
      Entry<DeadState>("DeadState"),
      Entry<DefendState>("DefendState"),
      Entry<FleeState>("FleeState"),
      Entry<GetHelpState>("GetHelpState"),
      Entry<GetInvisibleState>("GetInvisibleState"),
      Entry<GotHitState>("GotHitState"),
      Entry<HelpState>("HelpState"),
      Entry<OffMeshLinkState>("OffMeshLinkState"),
      Entry<PatrolState>("PatrolState"),
      Entry<SeekState>("SeekState"),
      Entry<StepBackState>("StepBackState"),
      Entry<WanderState>("WanderState"),
      Entry<StateSkeleton>("StateSkeleton"),
      Entry<GoBackState>("GoBackState"),
      Entry<GoBackPlayerState>("GoBackPlayerState"),
      Entry<LingshouFollowState>("LingshouFollowState"),
  };
  return all;
}

}  // namespace

std::unique_ptr<BaseState> MakeState(const std::string& typeName) {
  // The text is compared exactly, including case.
  for (const auto& [name, make] : Factories())
    if (typeName == name) return make();
  return nullptr;
}

std::vector<std::string> StateTypeNames() {
  std::vector<std::string> names;
  for (const auto& entry : Factories()) names.emplace_back(entry.first);
  return names;
}

// Works in two passes: all states are made first and handed over only when every name was known.
// After an unknown name the ones already made are destroyed with the local vector and the creature
// is untouched. A repeated name gives separate states, and an empty list leaves a machine with
// idle alone.
bool BuildStateList(CreatureMinds& minds, const std::vector<std::string>& typeNames) {
  if (!minds.qmUseZbGwInfo) return false;
  std::vector<std::unique_ptr<BaseState>> made;
  made.reserve(typeNames.size());
  for (const std::string& name : typeNames) {
    auto s = MakeState(name);
    if (!s) {
      QmLog::Error("no creature state named " + name);
      return false;
    }
    made.push_back(std::move(s));
  }
  // One more than the names, for idle: two names reserve room for three states.
  minds.ReserveStates(1 + made.size());
  auto* idle = MakeIdle(minds);
  std::vector<BaseState*> list;
  list.reserve(made.size());
  for (auto& s : made) {
    BaseState* raw = minds.Adopt(std::move(s));
    raw->InitState(minds);
    list.push_back(raw);
  }
  Finish(minds, idle, std::move(list));
  return true;
}

}  // namespace qmgame
