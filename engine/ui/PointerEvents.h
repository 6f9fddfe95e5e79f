#pragma once
// Pointer events on UI elements.
//
// Each frame the UI system finds the topmost element under every pointer
// (the last drawn graphic with raycastTarget, or selectable, whose rectangle
// holds the point, on an overlay canvas, not under a group or widget that lets
// the pointer through). An event goes to the nearest object, from that element
// up through its parents, that has an enabled component implementing the
// handler for it:
//   down     when the pointer goes down;
//   up       when it is released, to the nearest up handler of the element
//            that was pressed (wherever the pointer is then);
//   click    on release over an element whose nearest click handler is the
//            one found at the press, unless a drag began in between;
//   enter / exit  to every object between the old and new element under the
//            pointer and their common parent (not bubbled);
//   begin-drag, drag, end-drag  to the nearest drag handler of the pressed
//            element, once the pointer has moved the drag threshold
//            (UiSystem::dragThreshold) or, for handlers that want no
//            threshold, with its first movement;
//   drop     on release after a drag, to the nearest drop handler under the
//            pointer, before end-drag.
// A pointer that goes away while pressed (its touch is cancelled) ends its
// drag without a drop and sends its up. Every handler runs inside the
// engine's catch.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

struct PointerEventData {
  int pointerId = -1;           // -1 the mouse, 0.. a finger
  Vector2 position{0, 0};       // pixels, bottom-left origin
  Vector2 delta{0, 0};          // movement since the last frame
  Vector2 pressPosition{0, 0};  // where it went down
  bool dragging = false;
  Ref<GameObject> pointerEnter;   // the element under the pointer
  Ref<GameObject> pointerPress;   // the object that took the down
  Ref<GameObject> pointerDrag;    // the object dragged
  // The element under the pointer now (null over nothing).
  GameObject* currentRaycast() const { return pointerEnter.get(); }
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
  // False: dragging starts with the first movement (sliders).
  virtual bool UsesDragThreshold() const { return true; }
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& e) = 0;
};

// The nearest enabled component implementing H on `go` or its parents.
template <class H>
H* FindEventHandler(GameObject* go, GameObject** owner = nullptr) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    GameObject* g = t->gameObject();
    if (!g) continue;
    for (Component* c : g->components())
      if (auto* h = dynamic_cast<H*>(c); h && c->isActiveAndEnabled()) {
        if (owner) *owner = g;
        return h;
      }
  }
  return nullptr;
}

}  // namespace engine
