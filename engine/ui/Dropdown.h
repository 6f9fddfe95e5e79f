#pragma once
// A drop-down: a list of option texts and the chosen index. A click opens
// the list below it (each row as tall as the drop-down); a press on a row
// chooses it, a press anywhere else closes the list and does nothing more.
// The optional captionText shows the chosen option. Setting the value from
// code raises onValueChanged only when it changes.
//
// Scene fields: "options" (texts), "value", "captionText" (path),
// "onValueChanged", plus Selectable's.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  std::vector<std::string> options;
  Ref<Text> captionText;
  UiEvent<int> onValueChanged;

  int value() const { return value_; }
  void SetValue(int index);  // clamped to the options
  void SetValueWithoutNotify(int index);

  bool expanded() const { return expanded_; }
  void Show();  // opens the list
  void Hide();
  // Screen rectangle of row i of the open list.
  UiRect OptionRect(int index) const;
  // The row under a screen point, -1 for none.
  int OptionAt(const Vector2& screen) const;

  void OnPointerClick(PointerEventData& e) override;
  void Awake() override;
  void OnDisable() override;
  void ReadFields(const FieldReader& f) override;

 private:
  int Clamp(int index) const;
  void UpdateCaption();
  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace engine
