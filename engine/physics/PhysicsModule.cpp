/*
 * One-time component registration behind a function-local static, followed by a world lookup that
 * runs on every call.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void InstallPhysics() {
  static const bool registered = [] {
    ComponentRegistry::Register<Rigidbody>("Rigidbody");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    ComponentRegistry::Register<MeshCollider>("MeshCollider");
    return true;
  }();
  (void)registered;
  // Kept outside the static, so an engine whose systems were dropped gets a world again.
  PhysicsWorld::Get();
}

}  // namespace engine
