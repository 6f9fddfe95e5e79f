#pragma once
// engine::LazyRef<T>: a reference field that may point to (or into) a lazy
// template part not made yet (LazyParts.h), without making it.
//
//   engine::LazyRef<engine::GameObject> icon;   // f.ReadRef("icon", icon)
//   if (auto* go = icon.get()) go->SetActive(true);   // the part is made here
//   bool up = icon.peek() && icon.peek()->activeSelf(); // never makes it
//
// Rules: read from a field it resolves as a Ref does, except that a path
// through an unmade part keeps the nearest made object and the rest of the
// path; get() then makes the part (by Transform::Find) the first time and
// holds an ordinary Ref from then on, which reads as none once its object is
// gone. It is true while it points somewhere: made, or still to be made. T is
// GameObject or a component type.
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class FieldReader;

namespace detail {
void LazyRefMissing(const std::string& path, const char* what);
}

template <class T>
class LazyRef {
 public:
  LazyRef() = default;
  LazyRef(std::nullptr_t) {}
  LazyRef(T* object) : ref_(object) {}

  // The target, made first when it is still an unmade part.
  T* get() const {
    if (T* t = ref_.get()) return t;
    if (rest_.empty()) return nullptr;
    Transform* base = base_.get();
    const std::string path = std::move(rest_);
    rest_.clear();
    base_.reset();
    Transform* found = base ? base->Find(path) : nullptr;
    if (!found) {
      if (base) detail::LazyRefMissing(path, "object");
      return nullptr;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
      ref_ = found->gameObject();
    } else {
      ref_ = found->gameObject()->template GetComponent<T>();
      if (!ref_) detail::LazyRefMissing(path, "component");
    }
    return ref_.get();
  }
  T* operator->() const { return get(); }
  // The target when it exists; never makes anything.
  T* peek() const { return ref_.get(); }
  // Points into a part not made yet (whose base object still lives).
  bool pending() const { return !rest_.empty() && base_; }
  explicit operator bool() const { return ref_ || pending(); }
  void reset() {
    ref_.reset();
    base_.reset();
    rest_.clear();
  }

 private:
  friend class FieldReader;
  mutable Ref<T> ref_;
  mutable Ref<Transform> base_;  // the nearest made object on the path
  mutable std::string rest_;     // the path from there
};

}  // namespace engine
