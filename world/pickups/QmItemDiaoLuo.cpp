/*
 * Changes how a QmItemWuping is filled and touched: scene fields can fill it, it turns each frame,
 * and a trigger entry replaces the collision. The take itself stays in the base class's Take,
 * which also checks the tag.
 */
#include "world/pickups/QmItemDiaoLuo.h"

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace qmgame {

// With dt 0.02 and speed 100 this turns 2 degrees, so the pace doesn't depend on the frame rate.
void SpinAboutUp(engine::Transform& t, float dt, float speed) {
  t.Rotate(engine::Vector3(0, dt * speed, 0));
}

void QmItemDiaoLuo::ReadFields(const engine::FieldReader& f) {
  f.Read("speed", speed);
  f.Read("kind", sceneKind_);
  f.Read("itemName", sceneName_);
  f.Read("count", sceneCount_);
}

void QmItemDiaoLuo::Start() {
  QmItemWuping::Start();
  // A type set by code before Start wins over the scene's fields.
  if (sceneKind_ != 0 && type == QmDiaoType::none)
    SetItemObject(static_cast<QmDiaoType>(sceneKind_), sceneName_, sceneCount_);
}

void QmItemDiaoLuo::Update() { SpinAboutUp(*transform(), engine::Time::deltaTime(), speed); }

void QmItemDiaoLuo::OnTriggerEnter(engine::Collider* other) {
  if (other) Take(other->gameObject());
}

}  // namespace qmgame
