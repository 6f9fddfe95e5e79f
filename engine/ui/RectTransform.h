#pragma once
// The placement of a UI element inside its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle (0,0 its lower-left
// corner, 1,1 its upper-right); when both anchors are equal the element keeps
// `sizeDelta` as its size, otherwise it stretches between them and
// `sizeDelta` is added to the stretched size. The pivot (fractions of the
// element's own rectangle) is the point placed at `anchoredPosition` from the
// anchor point; it is also the centre of scaling. `anchoredPosition` is the
// object's Transform local position (x, y), so moving the Transform moves the
// element. Units are canvas units, y up.
//
// An object under a canvas without a RectTransform fills its parent.
//
// Scene fields: "anchorMin", "anchorMax", "anchor" (both at once), "pivot",
// "size" (sizeDelta), "anchoredPosition", "stretch": true (anchors 0,0 and 1,1).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(const Vector2& p);
  void SetAnchors(const Vector2& min, const Vector2& max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Anchors at the parent's corners and no size of its own: fills the parent.
  void Stretch();

  // Where an element with these settings sits inside `parentRect` (given in
  // the parent's local plane): its pivot point there and its own rectangle
  // relative to its pivot.
  struct Placement {
    Vector2 pivotInParent{0, 0};
    UiRect rect;
  };
  Placement PlaceIn(const UiRect& parentRect) const;
  static Placement PlaceDefault(const Transform* t, const UiRect& parentRect);

  // This element's rectangle in its own plane (relative to the pivot) and on
  // the screen (overlay canvases; empty when not under one).
  UiRect rect() const;
  UiRect screenRect() const;
  // The pivot's point on the screen (pixels, bottom-left origin) on an
  // overlay canvas, and moving the element so that its pivot lands on a
  // screen point (a dragged icon following the pointer). Nothing happens
  // when the element is not under an overlay canvas.
  Vector2 screenPosition() const;
  void SetScreenPosition(const Vector2& pixels);

  void Awake() override;
  void ReadFields(const FieldReader& f) override;

 private:
  // "anchoredPosition" set before the component had its object (made only
  // then); a copy of the component copies it.
  struct Pending {
    std::unique_ptr<Vector2> at;
    Pending() = default;
    Pending(const Pending& o) : at(o.at ? std::make_unique<Vector2>(*o.at) : nullptr) {}
    Pending& operator=(const Pending& o) {
      at = o.at ? std::make_unique<Vector2>(*o.at) : nullptr;
      return *this;
    }
  };
  Pending pendingPosition_;
};

}  // namespace engine
