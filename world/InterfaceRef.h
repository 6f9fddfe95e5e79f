#pragma once
// InterfaceRef<I>: an engine::Ref for a component that is known only by one
// of its interfaces (a view the HUD implements, a badge, a sensor). It reads
// as none once the component is gone, like any Ref.
//
//   InterfaceRef<FloatingNumbers> numbers = engine::FindObjectOfType<FloatingNumbers>();
//   if (auto* n = numbers.get()) n->ShowHpText("躲闪");
//
// Rules: only a pointer to an interface implemented by an engine::Component
// can be held; any other pointer is kept as none.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace qmgame {

template <class I>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  InterfaceRef(std::nullptr_t) {}
  InterfaceRef(I* object) : component_(dynamic_cast<engine::Component*>(object)) {
    if (component_) interface_ = object;
  }

  I* get() const { return component_ ? interface_ : nullptr; }
  I* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    component_.reset();
    interface_ = nullptr;
  }

 private:
  engine::Ref<engine::Component> component_;
  I* interface_ = nullptr;
};

}  // namespace qmgame
