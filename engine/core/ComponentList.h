#pragma once
// The components a GameObject owns, in the order they were added: a vector
// of owning pointers that keeps its first few in place, inside the object,
// and moves to the heap only when it grows past them (most objects hold a
// Transform and one or two more).
//
//   list.push_back(std::make_unique<Light>());
//   for (auto& c : list) c->Update();
//
// Rules as for std::vector: pushing may move the entries (references and
// iterators to them end; indices hold); entries are destroyed first to last.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "engine/core/Component.h"

namespace engine {

class ComponentList {
 public:
  using Entry = std::unique_ptr<Component>;

  ComponentList() = default;
  ComponentList(const ComponentList&) = delete;
  ComponentList& operator=(const ComponentList&) = delete;
  ~ComponentList() {
    for (std::uint32_t i = 0; i < size_; ++i) data_[i].reset();
    for (std::uint32_t i = 0; i < size_; ++i) data_[i].~Entry();
    if (data_ != InPlace()) ::operator delete(static_cast<void*>(data_));
  }

  std::uint32_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  Entry& operator[](std::size_t i) { return data_[i]; }
  const Entry& operator[](std::size_t i) const { return data_[i]; }
  Entry* begin() { return data_; }
  Entry* end() { return data_ + size_; }
  const Entry* begin() const { return data_; }
  const Entry* end() const { return data_ + size_; }

  void push_back(Entry e) {
    if (size_ == capacity_) Grow();
    new (data_ + size_) Entry(std::move(e));
    ++size_;
  }

  // Removes (and destroys) every entry for which pred(entry) holds, keeping
  // the order of the rest.
  template <class Pred>
  void erase_if(Pred pred) {
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < size_; ++i)
      if (!pred(data_[i])) {
        if (kept != i) data_[kept] = std::move(data_[i]);
        ++kept;
      }
    for (std::uint32_t i = kept; i < size_; ++i) data_[i].reset();
    for (std::uint32_t i = kept; i < size_; ++i) data_[i].~Entry();
    size_ = kept;
  }

 private:
  static constexpr std::uint32_t kInPlace = 3;
  Entry* InPlace() { return reinterpret_cast<Entry*>(inPlace_); }

  void Grow() {
    const std::uint32_t capacity = capacity_ * 2;
    auto* bigger = static_cast<Entry*>(::operator new(sizeof(Entry) * capacity));
    for (std::uint32_t i = 0; i < size_; ++i) {
      new (bigger + i) Entry(std::move(data_[i]));
      data_[i].~Entry();
    }
    if (data_ != InPlace()) ::operator delete(static_cast<void*>(data_));
    data_ = bigger;
    capacity_ = capacity;
  }

  Entry* data_ = InPlace();
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = kInPlace;
  alignas(Entry) unsigned char inPlace_[sizeof(Entry) * kInPlace];
};

}  // namespace engine
