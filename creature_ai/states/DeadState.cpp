/*
 * Does its one-time work on the entering frame, then checks on each Action call whether the
 * destroy deadline has passed.
 */
#include "creature_ai/states/DeadState.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/StateEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

void DeadState::Init(CreatureMinds&) {}
bool DeadState::Reason(CreatureMinds&) { return true; }

void DeadState::Action(CreatureMinds& fsm) {
  if (IsEntering(fsm, this)) {
    fsm.stopRun();
    destroyTime = engine::Time::time() + destroyAfterTime;
    if (changeTag) {
      // A parent transform that has no game object counts as no parent.
      engine::Transform* parent = fsm.transform()->parent();
      engine::GameObject* holder = parent && parent->gameObject() ? parent->gameObject() : fsm.gameObject();
      holder->SetTag(deadTag);
    }
  }
  // IsDestroyRequested keeps later calls from asking again once destruction has been requested.
  if (destroyObject && engine::Time::time() > destroyTime && !fsm.gameObject()->IsDestroyRequested()) fsm.DestroyObject();
}

void DeadState::StateEnded(CreatureMinds&) {}

}  // namespace CreatureMind
