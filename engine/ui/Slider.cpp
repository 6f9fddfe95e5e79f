/*
 * Keeps a number within a range and maps it to and from a position along the slider. Pointer input
 * becomes a fraction of the evaluated rectangle, then goes through SetNormalizedValue and
 * SetValue, which drops unchanged values, updates the visuals and raises the event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTree.h"

namespace engine {

float Slider::Clamp(float v) const {
  // std::clamp needs its bounds in order, so a range written backwards, such as 10 to 0, is sorted
  // here.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::nearbyint(v) : v;  // a half goes to the even neighbour
}

void Slider::SetValue(float v) {
  const float next = Clamp(v);
  if (next == value_) return;
  SetValueWithoutNotify(next);
  onValueChanged.Invoke(this, value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // A backwards range works too, as both signs cancel: from 10 to 0, the value 7 gives -3 / -10 =
  // 0.3.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::SetFromPointer(const Vector2& screen) {
  auto node = uitree::Evaluate(gameObject());
  if (!node || node->rect.width <= 0 || node->rect.height <= 0) return;
  const UiRect& r = node->rect;
  float t = 0;
  // The fraction is measured from the edge where the value starts: on a rectangle at x 100, 200
  // wide, a press at 150 gives 0.25 left to right and 0.75 right to left.
  switch (direction) {
    case SliderDirection::LeftToRight: t = (screen.x - r.x) / r.width; break;
    case SliderDirection::RightToLeft: t = (r.xMax() - screen.x) / r.width; break;
    case SliderDirection::BottomToTop: t = (screen.y - r.y) / r.height; break;
    case SliderDirection::TopToBottom: t = (r.yMax() - screen.y) / r.height; break;
  }
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  const int axis = horizontal ? 0 : 1;
  if (RectTransform* fill = fillRect.get()) {
    Vector2 lo{0, 0}, hi{1, 1};
    // The fill grows from the starting edge: at t = 0.3 it spans 0 to 0.3, or 0.7 to 1 when
    // reversed.
    if (reversed) lo[axis] = 1 - t;
    else hi[axis] = t;
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 lo{0, 0}, hi{1, 1};
    // Equal anchors on this axis make the handle keep its own length and slide instead of
    // stretching.
    lo[axis] = hi[axis] = reversed ? 1 - t : t;
    handle->SetAnchors(lo, hi);
  }
}

void Slider::Awake() { UpdateVisuals(); }

void Slider::ReadFields(const FieldReader& f) {
  Selectable::ReadFields(f);
  f.Read("minValue", minValue);
  f.Read("maxValue", maxValue);
  f.Read("wholeNumbers", wholeNumbers);
  uifields::ReadEnum(f, "direction", direction, {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
  f.ReadRef("fillRect", fillRect);
  f.ReadRef("handleRect", handleRect);
  // Clamp depends on the range and wholeNumbers, so the value is read after them.
  float v = value_;
  f.Read("value", v);
  value_ = Clamp(v);
  UiMethods::ReadBindings(f, "onValueChanged", onValueChanged.bindings);
}

}  // namespace engine
