/*
 * Makes the animation component types known by name and brings the animation system into being.
 */
#include "engine/animation/AnimationModule.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

void InstallAnimation() {
  // The static runs the registrations once per process; the Get below stays outside it, so every
  // call asks for the system.
  static const bool registered = [] {
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<Animation>("Animation");
    return true;
  }();
  (void)registered;
  AnimationSystem::Get();
}

}  // namespace engine
