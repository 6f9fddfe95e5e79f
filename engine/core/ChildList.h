#pragma once
// The children of a Transform, in sibling order: a read-only list of
// pointers that takes 16 bytes (most objects are leaves and hold none, on
// the heap or off it). Only the Transform and the engine change it.
//
//   for (Transform* child : transform->children()) child->SetLocalScale(s);
//   std::vector<Transform*> kids = transform->children();  // a copy, safe to change the tree over
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace engine {

class Transform;

class ChildList {
 public:
  using value_type = Transform*;
  using const_iterator = Transform* const*;
  using iterator = const_iterator;

  ChildList() = default;
  ChildList(const ChildList&) = delete;
  ChildList& operator=(const ChildList&) = delete;
  ~ChildList() { ::operator delete(static_cast<void*>(data_)); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  Transform* operator[](std::size_t i) const { return data_[i]; }
  Transform* front() const { return data_[0]; }
  Transform* back() const { return data_[size_ - 1]; }
  const_iterator begin() const { return data_; }
  const_iterator end() const { return data_ + size_; }
  operator std::vector<Transform*>() const { return std::vector<Transform*>(begin(), end()); }

 private:
  friend class Transform;
  friend class Engine;

  void push_back(Transform* t) { insert(size_, t); }
  // Puts t at index (at most size()), the later ones one further on.
  void insert(std::size_t index, Transform* t) {
    if (size_ == capacity_) Grow();
    std::memmove(data_ + index + 1, data_ + index, (size_ - index) * sizeof(Transform*));
    data_[index] = t;
    ++size_;
  }
  // Takes every entry equal to t out, keeping the order of the rest.
  void remove(const Transform* t) {
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < size_; ++i)
      if (data_[i] != t) data_[kept++] = data_[i];
    size_ = kept;
  }
  void Grow() {
    const std::uint32_t capacity = capacity_ ? capacity_ * 2 : 1;
    auto* bigger = static_cast<Transform**>(::operator new(sizeof(Transform*) * capacity));
    if (size_) std::memcpy(bigger, data_, size_ * sizeof(Transform*));
    ::operator delete(static_cast<void*>(data_));
    data_ = bigger;
    capacity_ = capacity;
  }

  Transform** data_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0;
};

}  // namespace engine
