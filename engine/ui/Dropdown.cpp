/*
 * Keeps the chosen index inside the option list, mirrors it into the caption, and opens or closes
 * the list. Setting a value from code ends in SetValueWithoutNotify; SetValue adds the change test
 * and the event. Show and Hide change expanded_ and tell the UI system together.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"

namespace engine {

// With three options, 7 becomes 2 and -4 becomes 0. An empty list also gives 0, so code indexing
// options must test for empty first.
int Dropdown::Clamp(int index) const {
  if (options.empty()) return 0;
  return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int index) {
  // Clamped before the comparison, so asking for 9 while the last row is already chosen raises no
  // event.
  const int next = Clamp(index);
  if (next == value_) return;
  SetValueWithoutNotify(next);
  onValueChanged.Invoke(this, value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
  value_ = Clamp(index);
  UpdateCaption();
}

void Dropdown::Show() {
  if (expanded_ || options.empty()) return;
  expanded_ = true;
  UiSystem::Get().SetOpenDropdown(this);
}

void Dropdown::Hide() {
  if (!expanded_) return;
  // Cleared before the call below, so a Hide() reached again from there returns at once.
  expanded_ = false;
  if (UiSystem* s = UiSystem::Find()) s->SetOpenDropdown(nullptr, this);
}

UiRect Dropdown::OptionRect(int index) const {
  auto node = uitree::Evaluate(gameObject());
  if (!node) return {};
  const UiRect& r = node->rect;
  // Rows go downwards: for a drop-down at y 300 with height 40, row 0 starts at 260 and row 1 at
  // 220.
  return {r.x, r.y - r.height * static_cast<float>(index + 1), r.width, r.height};
}

int Dropdown::OptionAt(const Vector2& screen) const {
  for (int i = 0; i < static_cast<int>(options.size()); ++i)
    if (OptionRect(i).Contains(screen)) return i;
  return -1;
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) Show();
}

void Dropdown::UpdateCaption() {
  if (Text* t = captionText.get()) t->SetText(options.empty() ? std::string() : options[static_cast<size_t>(value_)]);
}

void Dropdown::Awake() { UpdateCaption(); }

void Dropdown::OnDisable() { Hide(); }

void Dropdown::ReadFields(const FieldReader& f) {
  Selectable::ReadFields(f);
  f.Read("options", options);
  f.Read("value", value_);
  // Needs the options read first, as their count sets the limit. The caption follows in Awake.
  value_ = Clamp(value_);
  f.ReadRef("captionText", captionText);
  UiMethods::ReadBindings(f, "onValueChanged", onValueChanged.bindings);
}

}  // namespace engine
