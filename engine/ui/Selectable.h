#pragma once
// Base of the elements the player operates (buttons, toggles, sliders,
// drop-downs). A selectable catches the pointer over its rectangle even
// without a graphic of its own. It reacts only while interactable: its own
// flag, enabled, and no canvas group above it with interactable off and no
// widget above it closing or closed.
//
// Scene fields: "interactable".
#include "engine/core/Component.h"

namespace engine {

class Selectable : public Component {
 public:
  bool interactable = true;
  bool IsInteractable() const;

  void ReadFields(const FieldReader& f) override;
};

}  // namespace engine
