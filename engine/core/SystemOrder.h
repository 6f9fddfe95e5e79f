#pragma once
// The one list of where the engine's systems run within each frame hook
// (EngineSystem::order(): lower first; equal orders keep install order, so
// no two of the engine's own share a number).
//
//   int order() const override { return Order(SystemOrder::Navigation); }
//
// Why this order:
//   Input       the queued input applied before anything reads it
//   Physics     its fixed steps (only hook), after input
//   Ui          pointer routing after input, before the components; tweens
//               after Update
//   Default     a system that names no place
//   Navigation  agents step after Update and the coroutines ...
//   Animation   ... and the animators then see where they went
//   Audio       volumes and mixer parameters after LateUpdate
//   Render      draws and presents after every other system's hooks
namespace engine {

enum class SystemOrder : int {
  Input = -100,
  Physics = -95,
  Ui = -90,
  Default = 0,
  Navigation = 10,
  Animation = 20,
  Audio = 50,
  Render = 1000,
};

constexpr int Order(SystemOrder o) { return static_cast<int>(o); }

}  // namespace engine
