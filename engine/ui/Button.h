#pragma once
// A button: a click on it (or Press()) raises onClick while it is
// interactable.
//
// Scene fields: "onClick" (bound calls, see UiEvent.h), plus Selectable's.
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  // Raises onClick when interactable (what a click does).
  void Press();
  void OnPointerClick(PointerEventData& e) override;

  void ReadFields(const FieldReader& f) override;
};

}  // namespace engine
