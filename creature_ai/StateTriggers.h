#pragma once
// StateTriggers: the triggers a state owns, in the order added. Up to two
// are held inside the list itself (so inside the state's first cache line,
// where the frame's walk over the states already reads); a third moves them
// all to a block of their own. It reads like a vector of owning pointers.
//
//   triggers.push_back(std::make_unique<QmGwActiveTrigger>());
//   for (auto& t : triggers) if (t) t->HandleInit(fsm, &finder());
//
// Rules: an entry may be empty (the state's walk treats it as failing);
// entries keep their order and their triggers across growth (the owning
// pointers move, the triggers stay where they are); the list is neither
// copied nor moved (a state owns it for its life).
#include <cstddef>
#include <cstdint>
#include <memory>

namespace CreatureMind {

class BaseTrigger;

class StateTriggers {
 public:
  using value_type = std::unique_ptr<BaseTrigger>;
  using iterator = value_type*;
  using const_iterator = const value_type*;

  StateTriggers();
  ~StateTriggers();
  StateTriggers(const StateTriggers&) = delete;
  StateTriggers& operator=(const StateTriggers&) = delete;

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  size_t capacity() const { return capacity_; }
  iterator begin() { return items(); }
  iterator end() { return items() + size_; }
  const_iterator begin() const { return items(); }
  const_iterator end() const { return items() + size_; }
  value_type& operator[](size_t i) { return items()[i]; }
  const value_type& operator[](size_t i) const { return items()[i]; }

  void push_back(value_type trigger);
  // Room for `count` entries without moving them again.
  void reserve(size_t count);
  // Destroys every trigger, first to last; the list is empty after.
  void clear();

 private:
  static constexpr uint32_t kInPlace = 2;
  bool inPlace() const { return capacity_ == kInPlace; }
  value_type* items() { return inPlace() ? store_.local : store_.block; }
  const value_type* items() const { return inPlace() ? store_.local : store_.block; }

  union Store {
    value_type local[kInPlace];
    value_type* block;  // capacity_ entries (made with new[])
    Store() {}
    ~Store() {}
  } store_;
  uint32_t size_ = 0;
  uint32_t capacity_ = kInPlace;
};

}  // namespace CreatureMind
