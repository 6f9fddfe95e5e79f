/*
 * Tests a single point of the creature, first against the screen rectangle and then with a physics
 * ray, so the ray is cast only for a point on screen.
 */
#include "creature_ai/triggers/InPlayerViewTrigger.h"

#include "creature_ai/CreatureMinds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/QmEngineTools.h"
#include "foundation/QmLog.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

bool InPlayerViewTrigger::Evaluate(CreatureMinds& fsm) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) {
    qmgame::QmLog::Warning("No main camera found, 'InPlayerViewTrigger' will not work without a main camera.");
    return false;
  }
  const engine::Bounds b = qmgame::QmEngineTools::GetBounds(fsm.gameObject());
  // Bounds of zero size give no usable centre, so the creature's own position is tested.
  const engine::Vector3 centre = b.size() == engine::Vector3(0) ? fsm.transform()->position() : b.center;
  const engine::Vector3 s = cam->WorldToScreenPoint(centre);
  if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x > static_cast<float>(engine::Screen::width()) ||
      s.y > static_cast<float>(engine::Screen::height()))
    return false;
  const engine::Vector3 eye = cam->transform()->position();
  engine::RaycastHit hit;
  // Meeting nothing at all counts as a clear view; the extra 0.01 lets the ray reach a surface
  // lying right at the centre.
  if (!engine::Physics::Raycast(eye, centre - eye, &hit, engine::math::Distance(eye, centre) + 0.01f)) return true;
  // The collider hit may sit on a child, so its parents are climbed in search of the creature.
  for (engine::Transform* t = hit.transform(); t; t = t->parent())
    if (t == fsm.transform()) return true;
  return false;
}

}  // namespace CreatureMind
