#pragma once
// A slider: a value in [minValue, maxValue] (whole numbers when
// wholeNumbers), set by pressing or dragging along it. Setting the value from
// code clamps and rounds it and raises onValueChanged only when it changes;
// SetValueWithoutNotify never raises it. The optional fillRect and
// handleRect follow the value (their anchors are set along the direction).
//
// Scene fields: "minValue", "maxValue", "wholeNumbers", "value",
// "direction" ("LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"),
// "fillRect", "handleRect" (paths), "onValueChanged", plus Selectable's.
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The value as a fraction of the range (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  bool UsesDragThreshold() const override { return false; }

  void Awake() override;
  void ReadFields(const FieldReader& f) override;

 private:
  float Clamp(float v) const;
  void SetFromPointer(const Vector2& screen);
  void UpdateVisuals();
  float value_ = 0;
};

}  // namespace engine
