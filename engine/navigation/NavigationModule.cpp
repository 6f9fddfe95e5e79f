/*
 * Registers the agent component once per process, then installs physics and fetches the navigation
 * system on every call.
 */
#include "engine/navigation/NavigationModule.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsModule.h"

namespace engine {

void InstallNavigation() {
  static const bool registered = [] {
    ComponentRegistry::Register<NavMeshAgent>("NavMeshAgent");
    return true;
  }();
  (void)registered;
  InstallPhysics();  // the walkable geometry is made of colliders
  // Get creates the system when the engine has none.
  NavigationSystem::Get();
}

}  // namespace engine
