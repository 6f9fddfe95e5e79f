/*
 * Hands out class codes by counting up from 1, so 0 stays free, and finds the sibling manager on
 * waking.
 */
#include "world/player/GenericBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "world/player/BasicBehaviour.h"

namespace qmgame {

int GenericBehaviour::NextCode() {
  static int next = 0;
  return ++next;
}

void GenericBehaviour::Awake() {
  behaviourManager = gameObject()->GetComponent<BasicBehaviour>();
  speedFloat = engine::Animator::StringToHash("Speed");
}

}  // namespace qmgame
