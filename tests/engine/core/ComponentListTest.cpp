/*
 * Checks how a ComponentList orders and ends its entries, using entries that write an int label
 * into a vector as they are destroyed. The first test fills a list, erases, appends and lets it go
 * out of scope, comparing labels after each step. The second fills a list to its limit and empties
 * it again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <stdexcept>
#include <vector>

#include "engine/core/ComponentList.h"

using engine::Component;
using engine::ComponentList;

namespace {
// Writes its label down as it is destroyed.
struct Noted : Component {
  // The vector is borrowed, so it must be declared before the list: entries still write to it as
  // the list ends.
  Noted(std::vector<int>* gone, int label) : gone(gone), label(label) {}
  ~Noted() override { gone->push_back(label); }
  std::vector<int>* gone;
  int label;
};

// A null entry reads as -1. The cast is unchecked, so other entries must be Noted.
std::vector<int> Labels(const ComponentList& list) {
  std::vector<int> out;
  for (auto& c : list) out.push_back(c ? static_cast<const Noted&>(*c).label : -1);
  return out;
}
}  // namespace

// Lists kept in place and moved to the heap keep their order through
// growth and removal, and destroy every entry once, first to last.
TEST(ComponentListTest, KeepsOrderAndDestroysEachEntryOnce) {
  struct Case {
    int count;
    // Keep these ascending, since they are compared in order with the destruction notes: 9 entries
    // less {2, 3, 8} leave 0, 1, 4, 5, 6, 7, then 100.
    std::vector<int> removed;
  };
  const Case cases[] = {
      {0, {}}, {1, {0}}, {3, {}}, {3, {1}}, {4, {0, 3}}, {7, {0, 1, 2, 3, 4, 5, 6}}, {9, {2, 3, 8}},
      {8, {}}, {8, {7}}, {16, {0, 15}}, {17, {1, 16}}, {40, {0, 8, 16, 39}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("count " + std::to_string(c.count));
    std::vector<int> gone;
    std::vector<int> expected;
    {
      ComponentList list;
      for (int i = 0; i < c.count; ++i) list.push_back(std::make_unique<Noted>(&gone, i));
      ASSERT_EQ(list.size(), static_cast<std::uint32_t>(c.count));
      std::vector<int> all;
      for (int i = 0; i < c.count; ++i) all.push_back(i);
      EXPECT_EQ(Labels(list), all);
      list.erase_if([&](const ComponentList::Entry& e) {
        const int label = static_cast<const Noted&>(*e).label;
        return std::find(c.removed.begin(), c.removed.end(), label) != c.removed.end();
      });
      EXPECT_EQ(gone, c.removed) << "the removed ones, at once";
      for (int i = 0; i < c.count; ++i)
        if (std::find(c.removed.begin(), c.removed.end(), i) == c.removed.end()) expected.push_back(i);
      EXPECT_EQ(Labels(list), expected);
      list.push_back(std::make_unique<Noted>(&gone, 100));
      expected.push_back(100);
      EXPECT_EQ(Labels(list), expected);
      // Drops the removal notes, so the last check sees only what the scope's end destroys.
      gone.clear();
    }
    EXPECT_EQ(gone, expected) << "the rest, first to last, as the list ends";
  }
}

// A list is full at 65535 entries: one more is refused, and the list keeps
// what it held.
TEST(ComponentListTest, AFullListRefusesOneMoreAndKeepsItsEntries) {
  std::vector<int> gone;
  ComponentList list;
  // Plain Components write no label, so only the refused entry shows up in the notes.
  for (std::uint32_t i = 0; i < ComponentList::kMaxSize; ++i) list.push_back(std::make_unique<Component>());
  EXPECT_THROW(list.push_back(std::make_unique<Noted>(&gone, 7)), std::length_error);
  EXPECT_EQ(list.size(), ComponentList::kMaxSize);
  EXPECT_EQ(gone, std::vector<int>{7}) << "the refused entry is ended";
  list.erase_if([](const ComponentList::Entry&) { return true; });
  EXPECT_TRUE(list.empty());
  list.push_back(std::make_unique<Noted>(&gone, 8));
  EXPECT_EQ(Labels(list), std::vector<int>{8});
}
