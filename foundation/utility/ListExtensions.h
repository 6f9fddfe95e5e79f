#pragma once
// In-place operations on a std::vector.
//
//   ListExtensions::RotateRight(v, 1);   // [1, 2, 3] -> [3, 1, 2]
//   ListExtensions::Shuffle(v, 42);      // the same order for the same seed
//
// Rules: Swap of a list with fewer than 2 elements is an ArgumentError
// ("List count should be at least 2 for a swap."), an index outside the list
// std::out_of_range. Shuffle uses the engine's random stream (seeded for the
// call and restored afterwards when a seed is given); a list of 0 or 1
// elements stays as it is.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/utility/ArgumentError.h"

namespace qmgame {

struct ListExtensions {
  template <class T>
  static bool HasIndex(const std::vector<T>& list, std::ptrdiff_t index) {
    return index >= 0 && index <= static_cast<std::ptrdiff_t>(list.size()) - 1;
  }

  // Removes every empty element (a null pointer of any kind).
  template <class T>
  static void RemoveNullEntries(std::vector<T>& list) {
    for (size_t i = list.size(); i-- > 0;)
      if (list[i] == nullptr) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }

  template <class T>
  static void RemoveDefaultValues(std::vector<T>& list) {
    for (size_t i = list.size(); i-- > 0;)
      if (list[i] == T{}) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }

  template <class T>
  static void RotateLeft(std::vector<T>& list, int n) {
    if (list.size() < 2 || n < 1) return;
    std::rotate(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(n) % list.size()),
                list.end());
  }

  template <class T>
  static void RotateRight(std::vector<T>& list, int n) {
    if (list.size() < 2 || n < 1) return;
    const size_t k = static_cast<size_t>(n) % list.size();
    std::rotate(list.rbegin(), list.rbegin() + static_cast<std::ptrdiff_t>(k), list.rend());
  }

  template <class T>
  static void Swap(std::vector<T>& list, std::ptrdiff_t first, std::ptrdiff_t second) {
    if (list.size() < 2) throw ArgumentError("list", "List count should be at least 2 for a swap.");
    if (!HasIndex(list, first) || !HasIndex(list, second)) throw std::out_of_range("Swap: index outside the list");
    using std::swap;
    swap(list[static_cast<size_t>(first)], list[static_cast<size_t>(second)]);
  }

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    if (list.size() < 2) return;
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) Swap(list, i, engine::Random::Range(i, count));
  }

  template <class T>
  static void Shuffle(std::vector<T>& list, uint32_t seed) {
    const engine::RandomSource saved = engine::Random::Global();
    engine::Random::InitState(seed);
    Shuffle(list);
    engine::Random::Global() = saved;
  }
};

}  // namespace qmgame
