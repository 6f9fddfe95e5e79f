#pragma once
// A toggle: a click flips isOn and raises onValueChanged(isOn). The optional
// `graphic` (the check mark) is enabled while on. Setting the value from
// code raises the event only when the value changes; SetIsOnWithoutNotify
// never does.
//
// Scene fields: "isOn", "graphic" (path of the check mark's object),
// "onValueChanged", plus Selectable's.
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(PointerEventData& e) override;

  void Awake() override;
  void ReadFields(const FieldReader& f) override;

 private:
  void UpdateGraphic();
  bool isOn_ = false;
};

}  // namespace engine
