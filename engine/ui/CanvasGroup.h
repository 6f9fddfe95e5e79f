#pragma once
// Alpha and input settings for an element and everything under it.
// Alphas multiply down the tree; `interactable` false makes the buttons,
// toggles and sliders below it ignore the pointer; `blocksRaycasts` false
// lets the pointer pass through to whatever lies underneath. A disabled
// group has no effect.
//
// Scene fields: "alpha", "interactable", "blocksRaycasts".
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  void ReadFields(const FieldReader& f) override;
};

}  // namespace engine
