#pragma once
// The components a GameObject owns, in the order they were added: a vector
// of owning pointers that keeps its first few in place, inside the object,
// and moves to the heap only when it grows past them (most objects hold a
// Transform and one or two more). It takes 28 bytes (32 with padding): the
// heap block's address shares the room of the entries kept in place.
//
//   list.push_back(std::make_unique<Light>());
//   for (auto& c : list) c->Update();
//
// Rules as for std::vector: pushing may move the entries (references and
// iterators to them end; indices hold); entries are destroyed first to last.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <algorithm>
#include <new>
#include <stdexcept>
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
    Entry* data = Data();
    for (std::uint32_t i = 0; i < size_; ++i) data[i].reset();
    for (std::uint32_t i = 0; i < size_; ++i) data[i].~Entry();
    if (OnHeap()) ::operator delete(static_cast<void*>(heap_));
  }

  std::uint32_t size() const { return size_; }
  // The most entries a list holds.
  static constexpr std::uint32_t kMaxSize = 0xFFFF;
  bool empty() const { return size_ == 0; }
  Entry& operator[](std::size_t i) { return Data()[i]; }
  const Entry& operator[](std::size_t i) const { return Data()[i]; }
  Entry* begin() { return Data(); }
  Entry* end() { return Data() + size_; }
  const Entry* begin() const { return Data(); }
  const Entry* end() const { return Data() + size_; }

  void push_back(Entry e) {
    if (size_ == capacity_) Grow();
    new (Data() + size_) Entry(std::move(e));
    ++size_;
  }

  // Removes (and destroys) every entry for which pred(entry) holds, keeping
  // the order of the rest.
  template <class Pred>
  void erase_if(Pred pred) {
    Entry* data = Data();
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < size_; ++i)
      if (!pred(data[i])) {
        if (kept != i) data[kept] = std::move(data[i]);
        ++kept;
      }
    for (std::uint32_t i = kept; i < size_; ++i) data[i].reset();
    for (std::uint32_t i = kept; i < size_; ++i) data[i].~Entry();
    size_ = static_cast<std::uint16_t>(kept);
  }

 private:
  static constexpr std::uint32_t kInPlace = 3;
  // The first move to the heap makes room for this many: an object with more
  // than three components is most often a creature's or a character's root,
  // which holds up to eight. Past it the room doubles.
  static constexpr std::uint32_t kFirstHeap = 8;
  bool OnHeap() const { return capacity_ > kInPlace; }
  Entry* Data() { return OnHeap() ? heap_ : reinterpret_cast<Entry*>(inPlace_); }
  const Entry* Data() const { return OnHeap() ? heap_ : reinterpret_cast<const Entry*>(inPlace_); }

  void Grow() {
    if (capacity_ >= kMaxSize) throw std::length_error("a game object holds at most 65535 components");
    const std::uint32_t capacity = OnHeap() ? std::min<std::uint32_t>(capacity_ * 2u, kMaxSize) : kFirstHeap;
    auto* bigger = static_cast<Entry*>(::operator new(sizeof(Entry) * capacity));
    Entry* data = Data();
    for (std::uint32_t i = 0; i < size_; ++i) {
      new (bigger + i) Entry(std::move(data[i]));
      data[i].~Entry();
    }
    if (OnHeap()) ::operator delete(static_cast<void*>(heap_));
    heap_ = bigger;  // over the entries kept in place, all moved out above
    capacity_ = static_cast<std::uint16_t>(capacity);
  }

  // The entries in place while they fit, else the heap block that holds them.
  union {
    Entry* heap_;
    alignas(Entry) unsigned char inPlace_[sizeof(Entry) * kInPlace];
  };
  // Counts of 16 bits: the list's last four bytes are left to its holder
  // (GameObject puts its own small fields there).
  std::uint16_t size_ = 0;
  std::uint16_t capacity_ = kInPlace;
};

}  // namespace engine
