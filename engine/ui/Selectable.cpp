/*
 * Decides whether an element may be operated, and turns pointer clicks on buttons and toggles into
 * events. Button::Press applies the interactable test to calls from code too, while Toggle tests
 * it only for clicks.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTree.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && uitree::GroupsOf(gameObject()).interactable;
}

void Selectable::ReadFields(const FieldReader& f) { f.Read("interactable", interactable); }

// ---------------------------------------------------------------- Button

void Button::Press() {
  if (IsInteractable()) onClick.Invoke(this);
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::ReadFields(const FieldReader& f) {
  Selectable::ReadFields(f);
  UiMethods::ReadBindings(f, "onClick", onClick.bindings);
}

// ---------------------------------------------------------------- Toggle

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // State and graphic change before the event goes out, so listeners already see the new isOn().
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(this, on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  UpdateGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Awake() { UpdateGraphic(); }

void Toggle::UpdateGraphic() {
  if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::ReadFields(const FieldReader& f) {
  Selectable::ReadFields(f);
  // Written straight to the field, so loading raises no event; Awake brings the graphic into line
  // afterwards.
  f.Read("isOn", isOn_);
  f.ReadRef("graphic", graphic);
  UiMethods::ReadBindings(f, "onValueChanged", onValueChanged.bindings);
}

}  // namespace engine
