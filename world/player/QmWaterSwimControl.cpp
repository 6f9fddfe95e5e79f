#include "world/player/QmWaterSwimControl.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/QmEngineTools.h"
#include "foundation/QmLog.h"
#include "world/player/SwimBehaviour.h"

namespace qmgame {

namespace {
// The centre of the body's drawn bounds; the collider's when nothing is drawn
// (a headless run).
engine::Vector3 BodyCentre(engine::Collider* col) {
  const engine::Bounds drawn = QmEngineTools::GetBounds(col->gameObject());
  if (drawn.extents != engine::Vector3(0, 0, 0)) return drawn.center;
  return col->bounds().center;
}
}  // namespace

void QmWaterSwimControl::Start() {
  if (!swimBehaviour) swimBehaviour = engine::FindObjectOfType<SwimBehaviour>();
}

bool QmWaterSwimControl::IsPlayersBody(engine::Collider* other) {
  if (!other || !other->gameObject() || !other->gameObject()->CompareTag("Player")) return false;
  // Looked up again here because the player may not have existed yet when Start ran.
  if (!swimBehaviour) swimBehaviour = engine::FindObjectOfType<SwimBehaviour>();
  return swimBehaviour && other->gameObject() == swimBehaviour->gameObject();
}

void QmWaterSwimControl::OnTriggerStay(engine::Collider* other) {
  if (!IsPlayersBody(other)) return;
  SwimBehaviour& swim = *swimBehaviour;
  swim.setIsWater(true);
  // The shallows, where the ground test would end a swim at once, start
  // none: the body wades there until the water is deep enough to float in.
  if (!swim.swim && BodyCentre(other).y < 0.1f && swim.DeepEnoughToSwim()) {
    QmLog::Info("Water in");
    swim.setIsSwim(true);
  } else if (swim.swim && swim.IsGrounded()) {
    QmLog::Info("Water out");
    swim.setIsSwim(false);
  }
  if (auto* volume = gameObject()->GetComponent<engine::Collider>()) swim.KeepCameraAbove(volume->bounds().max().y);
}

void QmWaterSwimControl::OnTriggerExit(engine::Collider* other) {
  if (!IsPlayersBody(other)) return;
  swimBehaviour->setIsWater(false);
  QmLog::Info("Water out");
  swimBehaviour->setIsSwim(false);
}

}  // namespace qmgame
