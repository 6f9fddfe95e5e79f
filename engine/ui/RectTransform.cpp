/*
 * Computes where an element's pivot and rectangle lie in its parent's plane, and answers questions
 * about its evaluated place in the UI tree. The anchored position lives in the Transform's local x
 * and y, or in a pending copy until there is an object to hold it. PlaceIn goes from settings to
 * placement; SetScreenPosition runs the same sums backwards.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

namespace engine {

Vector2 RectTransform::anchoredPosition() const {
  if (pendingPosition_.at) return *pendingPosition_.at;
  if (!gameObject()) return {0, 0};
  const Vector3& p = transform()->localPosition();
  return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(const Vector2& p) {
  if (!gameObject()) {
    pendingPosition_.at = std::make_unique<Vector2>(p);
    return;
  }
  // anchoredPosition prefers a pending value, so one left here would hide the Transform's
  // position.
  pendingPosition_.at.reset();
  const Vector3& old = transform()->localPosition();
  // Only x and y belong to the anchored position; z is kept.
  transform()->SetLocalPosition({p.x, p.y, old.z});
}

void RectTransform::Awake() {
  if (pendingPosition_.at) {
    const Vector2 p = *pendingPosition_.at;  // SetAnchoredPosition frees it
    SetAnchoredPosition(p);
  }
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
}

// In a parent spanning -200..200 by -100..100, anchors {0, 0} and {1, 0}, sizeDelta {-20, 40}, a
// centred pivot and position {0, 0} give size {380, 40}, the pivot at {0, -100} and the rectangle
// {-190, -20, 380, 40}.
RectTransform::Placement RectTransform::PlaceIn(const UiRect& parent) const {
  const Vector2 lo = parent.min() + anchorMin * parent.size();
  const Vector2 hi = parent.min() + anchorMax * parent.size();
  const Vector2 size = (hi - lo) + sizeDelta;
  Placement out;
  out.pivotInParent = lo + (hi - lo) * pivot + anchoredPosition();
  out.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  return out;
}

RectTransform::Placement RectTransform::PlaceDefault(const Transform* t, const UiRect& parent) {
  // Fills the parent; the Transform's position still moves it.
  Placement out;
  const Vector3& p = t->localPosition();
  out.pivotInParent = parent.center() + Vector2{p.x, p.y};
  out.rect = {-parent.width * 0.5f, -parent.height * 0.5f, parent.width, parent.height};
  return out;
}

UiRect RectTransform::rect() const {
  if (auto node = uitree::Evaluate(gameObject())) return node->localRect;
  return PlaceIn(UiRect{}).rect;
}

UiRect RectTransform::screenRect() const {
  auto node = uitree::Evaluate(gameObject());
  return node && !node->canvas->isWorldSpace() ? node->rect : UiRect{};
}

Vector2 RectTransform::screenPosition() const {
  auto node = uitree::Evaluate(gameObject());
  return node && !node->canvas->isWorldSpace() ? node->frame.offset : Vector2{0, 0};
}

void RectTransform::SetScreenPosition(const Vector2& pixels) {
  Transform* parent = transform()->parent();
  if (!parent || !parent->gameObject()) return;
  auto p = uitree::Evaluate(parent->gameObject());
  // The scale is divided by below, so a parent scaled to zero on either axis leaves the element
  // where it is.
  if (!p || p->canvas->isWorldSpace() || p->frame.scale.x == 0 || p->frame.scale.y == 0) return;
  // The pivot's place in the parent's plane, less where the anchors alone put it.
  const Vector2 local = (pixels - p->frame.offset) / p->frame.scale;
  const Vector2 lo = p->localRect.min() + anchorMin * p->localRect.size();
  const Vector2 hi = p->localRect.min() + anchorMax * p->localRect.size();
  // Must mirror the anchor sums in PlaceIn. With frame offset {400, 300}, scale 2 and an anchor
  // point at {0, 0}, pixel {500, 340} becomes position {50, 20}.
  SetAnchoredPosition(local - (lo + (hi - lo) * pivot));
}

// Later fields override earlier ones: "stretch" clears the size, yet a "size" of [-20, -20] beside
// it still applies and makes the element 20 smaller than its parent on each axis.
void RectTransform::ReadFields(const FieldReader& f) {
  bool stretch = false;
  if (f.Read("stretch", stretch) && stretch) Stretch();
  Vector2 anchor;
  if (f.Read("anchor", anchor)) anchorMin = anchorMax = anchor;
  f.Read("anchorMin", anchorMin);
  f.Read("anchorMax", anchorMax);
  f.Read("pivot", pivot);
  f.Read("size", sizeDelta);
  Vector2 pos;
  if (f.Read("anchoredPosition", pos)) SetAnchoredPosition(pos);
}

}  // namespace engine
