#pragma once
// An engine area that takes part in the frame (physics, navigation, audio,
// rendering, UI). Systems are owned by the Engine and made on first use with
// Engine::Get().GetOrAddSystem<T>(); each hook runs inside a catch.
#include "engine/core/SystemOrder.h"

namespace engine {

class GameObject;
class Scene;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;

  // Start of the frame, before anything else (input polling).
  virtual void OnFrameBegin() {}
  // After the components' FixedUpdate of one fixed step.
  virtual void OnFixedStep(float /*fixedDeltaTime*/) {}
  // After Update and the coroutines (navigation, animation).
  virtual void OnAfterUpdate(float /*deltaTime*/) {}
  // After LateUpdate (camera-dependent work, audio).
  virtual void OnAfterLateUpdate() {}
  // Drawing of the 3D world, then the GUI pass, then presenting.
  virtual void OnRender() {}
  virtual void OnGui() {}
  virtual void OnPresent() {}
  // Scene events.
  virtual void OnSceneLoaded(Scene& /*scene*/) {}
  virtual void OnSceneUnloaded(Scene& /*scene*/) {}
  // Lower runs first within a hook: a place in SystemOrder.h's list.
  virtual int order() const { return Order(SystemOrder::Default); }
};

}  // namespace engine
