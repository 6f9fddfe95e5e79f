/*
 * Builds the states of a monster or spirit beast from its combat copy and starts its machine. Both
 * builders take the same path: idle first, then the movement state, one attack state per known
 * skill, and Finish to hand over the list. The creature keeps the states through Adopt, while the
 * list holds plain pointers. Without a combat copy nothing is built and the machine is not
 * started.
 */
#include "creature_ai/StateLists.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/FollowState.h"
#include "creature_ai/states/IdleState.h"
#include "creature_ai/states/LingShouGoBackState.h"
#include "creature_ai/states/QmAttackState.h"
#include "creature_ai/states/QmLingshouAttackState.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/QmLog.h"
#include "gamedata/tables/QmSkillInfoArray.h"

namespace qmgame {

namespace {

using CreatureMind::BaseState;

// Idle is handed over separately and never put in the list, since the machine uses it only when no
// listed state is chosen.
CreatureMind::IdleState* MakeIdle(CreatureMinds& minds) {
  auto* idle = minds.Adopt(std::make_unique<CreatureMind::IdleState>());
  idle->InitState(minds);
  return idle;
}

template <class Attack>
void AddAttacks(CreatureMinds& minds, std::vector<BaseState*>& list) {
  // States follow the order of skillArray, so an earlier skill is tried before a later one.
  for (const std::string& name : minds.qmUseZbGwInfo->skillArray) {
    auto row = QmSkillInfoArray::GetInstance().getSkillInfo(name);
    if (!row) continue;  // the lookup logged it
    auto attack = std::make_unique<Attack>();
    attack->distance = 10;
    attack->attackType = CreatureMind::QmAttackState::AttackType::Skill;
    attack->qmSkillInfo = row;
    // The unique_ptr is empty after the move; only the pointer returned by Adopt may be used from
    // here on.
    auto* raw = minds.Adopt(std::move(attack));
    raw->InitState(minds);
    list.push_back(raw);
    QmLog::Info("skill name is " + name);
  }
}

void Finish(CreatureMinds& minds, CreatureMind::IdleState* idle, std::vector<BaseState*> list) {
  minds.StartStates(idle, std::move(list));
  if (auto* body = minds.gameObject()->GetComponent<engine::Rigidbody>()) {
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
  }
}

}  // namespace

void BuildMonsterStates(CreatureMinds& minds) {
  if (!minds.qmUseZbGwInfo) return;
  auto* idle = MakeIdle(minds);
  std::vector<BaseState*> list;
  auto chase = std::make_unique<CreatureMind::FollowState>();
  // The shorter or longer stop distance has to be in place before InitState runs; records without
  // the flag keep FollowState's own default.
  if (minds.qmGwInfo && minds.qmGwInfo->isJingZhan) chase->stopThreshold = 1.2f;
  auto* follow = minds.Adopt(std::move(chase));
  follow->InitState(minds);
  // Gives SecondTickPro access to the chase speed, which it uses to slow the monster.
  minds.gwfollowState = follow;
  list.push_back(follow);
  AddAttacks<CreatureMind::QmAttackState>(minds, list);
  Finish(minds, idle, std::move(list));
}

void BuildBeastStates(CreatureMinds& minds) {
  if (!minds.qmUseZbGwInfo) return;
  auto* idle = MakeIdle(minds);
  std::vector<BaseState*> list;
  auto* back = minds.Adopt(std::make_unique<CreatureMind::LingShouGoBackState>());
  back->InitState(minds);
  // Placed ahead of the attacks, so going back wins whenever its triggers pass.
  list.push_back(back);
  AddAttacks<CreatureMind::QmLingshouAttackState>(minds, list);
  Finish(minds, idle, std::move(list));
}

}  // namespace qmgame
