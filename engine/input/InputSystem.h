#pragma once
// The input area's part in the frame: applies the queued input events at the
// start of every frame (first in SystemOrder.h, before every other system).
#include "engine/core/EngineSystem.h"

namespace engine {

class InputSystem : public EngineSystem {
 public:
  ~InputSystem() override;
  void OnFrameBegin() override;
  int order() const override { return Order(SystemOrder::Input); }
};

}  // namespace engine
