#pragma once
// Small conveniences over the engine: frame rate, quitting, the cursor,
// bounds, distances, vector copies and child lookups by name.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Bounds.h"

namespace qmgame {

class QmEngineTools {
 public:
  static void SetTargetFPS(int framesPerSecond);
  static void QuitApplication();
  // true: locks the cursor and logs "curso is lock"; false: frees it.
  static void LockCursor(bool locked);

  // The smallest box around the world boxes of every enabled renderer of
  // `object` and of its active descendants; centre 0 and size 0 when there is
  // none (or no object).
  static engine::Bounds GetBounds(const engine::GameObject* object);

  // sqrt of the summed squared differences, in single precision.
  static float Distance(const engine::Vector3& end, const engine::Vector3& start);
  static engine::Vector3 Vector3Copy(const engine::Vector3& v) { return v; }
  static engine::Vector3 CloneVector3(const engine::Vector3& v) { return v; }

  // The first direct child named `name`; otherwise the first match below
  // each child in turn (every level looks at its own children before going
  // deeper). Inactive children count. nullptr for none (or no transform).
  static engine::GameObject* findChild(const engine::Transform* parent, std::string_view name);

  // The T on the child findChild finds; nullptr when there is no such child
  // or it has no T.
  template <class T>
  static T* findChildComponent(const engine::Transform* parent, std::string_view name) {
    engine::GameObject* child = findChild(parent, name);
    return child ? child->GetComponent<T>() : nullptr;
  }
};

}  // namespace qmgame
