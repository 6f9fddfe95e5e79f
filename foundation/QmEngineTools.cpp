#include "foundation/QmEngineTools.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/QmLog.h"

namespace qmgame {

void QmEngineTools::SetTargetFPS(int framesPerSecond) { engine::Time::SetTargetFrameRate(framesPerSecond); }

void QmEngineTools::QuitApplication() { engine::Application::Quit(); }

void QmEngineTools::LockCursor(bool locked) {
  engine::Input::SetCursorLocked(locked);
  if (locked) QmLog::Info("curso is lock");
}

float QmEngineTools::Distance(const engine::Vector3& end, const engine::Vector3& start) {
  const float dx = end.x - start.x, dy = end.y - start.y, dz = end.z - start.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

engine::GameObject* QmEngineTools::findChild(const engine::Transform* parent, std::string_view name) {
  if (!parent) return nullptr;
  for (engine::Transform* child : parent->children())
    if (child && child->gameObject() && child->gameObject()->name() == name) return child->gameObject();
  for (engine::Transform* child : parent->children())
    if (engine::GameObject* found = findChild(child, name)) return found;
  return nullptr;
}

}  // namespace qmgame
