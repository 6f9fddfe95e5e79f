/*
 * Static wrappers without state of their own: most forward straight to the engine, while two do
 * real work, merging renderer boxes and searching children by name.
 */
#include "foundation/QmEngineTools.h"

#include "engine/core/Application.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/QmLog.h"

namespace qmgame {

void QmEngineTools::SetTargetFPS(int framesPerSecond) { engine::Time::SetTargetFrameRate(framesPerSecond); }

void QmEngineTools::QuitApplication() { engine::Application::Quit(); }

void QmEngineTools::LockCursor(bool locked) {
  engine::Input::SetCursorLocked(locked);
  if (locked) QmLog::Info("curso is lock");
}

engine::Bounds QmEngineTools::GetBounds(const engine::GameObject* object) {
  if (!object) return {};
  // The first enabled renderer seeds the box. Merging with the zero start values instead would
  // pull the origin in: x ranges 2..3 and 5..6 give 2..6, not 0..6.
  bool any = false;
  engine::Vector3 lo{0, 0, 0}, hi{0, 0, 0};
  for (const engine::MeshRenderer* r : object->GetComponentsInChildren<engine::MeshRenderer>()) {
    if (!r->enabled()) continue;
    const engine::Bounds b = r->GetBounds();
    if (!any) {
      lo = b.min();
      hi = b.max();
      any = true;
    } else {
      lo = glm::min(lo, b.min());
      hi = glm::max(hi, b.max());
    }
  }
  return any ? engine::Bounds::FromMinMax(lo, hi) : engine::Bounds{};
}

float QmEngineTools::Distance(const engine::Vector3& end, const engine::Vector3& start) {
  return engine::math::Distance(end, start);
}

engine::GameObject* QmEngineTools::findChild(const engine::Transform* parent, std::string_view name) {
  if (!parent) return nullptr;
  for (engine::Transform* child : parent->children())
    if (child && child->gameObject() && child->gameObject()->name() == name) return child->gameObject();
  // Runs only when no direct child matched, and finishes one child's whole subtree before the
  // next. With A/B/X and C/X below the parent, X is found under B although C's is shallower.
  for (engine::Transform* child : parent->children())
    if (engine::GameObject* found = findChild(child, name)) return found;
  return nullptr;
}

}  // namespace qmgame
