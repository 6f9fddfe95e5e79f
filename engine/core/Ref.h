#pragma once
// engine::Ref<T>: a weak handle to an engine object.
//
//   engine::Ref<Enemy> target = enemy;       // from a raw pointer
//   if (target) target->Hit();               // none once the object is gone
//
// A Ref never keeps its object alive and never dangles: after the object is
// destroyed (at the end of the frame of Destroy(), or at once with
// DestroyImmediate()) every Ref to it compares equal to nullptr.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object) {
    if (object) {
      life_ = static_cast<const Object*>(object)->liveness();
      detail::Hold(life_);
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}
  Ref(const Ref& other) : life_(other.life_), ptr_(other.ptr_) {
    if (life_) detail::Hold(life_);
  }
  Ref(Ref&& other) noexcept : life_(other.life_), ptr_(other.ptr_) {
    other.life_ = nullptr;
    other.ptr_ = nullptr;
  }
  Ref& operator=(const Ref& other) {
    if (other.life_) detail::Hold(other.life_);
    if (life_) detail::LetGo(life_);
    life_ = other.life_;
    ptr_ = other.ptr_;
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    if (this != &other) {
      if (life_) detail::LetGo(life_);
      life_ = other.life_;
      ptr_ = other.ptr_;
      other.life_ = nullptr;
      other.ptr_ = nullptr;
    }
    return *this;
  }
  ~Ref() {
    if (life_) detail::LetGo(life_);
  }

  T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    if (life_) detail::LetGo(life_);
    life_ = nullptr;
    ptr_ = nullptr;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  detail::Liveness* life_ = nullptr;  // held while this Ref points at the object
  T* ptr_ = nullptr;
};

}  // namespace engine
