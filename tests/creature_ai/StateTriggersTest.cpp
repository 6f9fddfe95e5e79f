// A state's trigger list: order, ownership and indexing across the move from
// the two entries held in place to a block of their own, with empty entries,
// reserve and clear.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "creature_ai/BaseTrigger.h"
#include "creature_ai/StateTriggers.h"

namespace creaturetest {
namespace {

using CreatureMind::BaseTrigger;
using CreatureMind::StateTriggers;

// A trigger that notes its number when it is destroyed.
struct Noted : BaseTrigger {
  int number;
  std::vector<int>* gone;
  Noted(int n, std::vector<int>* g) : number(n), gone(g) {}
  ~Noted() override { gone->push_back(number); }
  bool Evaluate(qmgame::CreatureMinds&) override { return true; }
};

// The numbers of the entries in order, -1 for an empty one.
std::vector<int> Numbers(const StateTriggers& list) {
  std::vector<int> out;
  for (const auto& t : list) out.push_back(t ? static_cast<const Noted*>(t.get())->number : -1);
  return out;
}

TEST(StateTriggersTest, KeepsOrderAndTriggersThroughGrowthAndDestroysEachOnce) {
  struct Case {
    int count;        // entries pushed (number i; every third one empty when `holes`)
    bool holes;
    size_t reserved;  // reserve before pushing (0: none)
  };
  const Case cases[] = {{0, false, 0}, {1, false, 0}, {2, false, 0}, {3, false, 0}, {5, false, 0},
                        {9, true, 0},  {3, false, 3}, {2, false, 5}, {4, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "count " << c.count << " holes " << c.holes << " reserved " << c.reserved);
    std::vector<int> gone;
    std::vector<int> expected;
    std::vector<const BaseTrigger*> made;
    {
      StateTriggers list;
      EXPECT_TRUE(list.empty());
      if (c.reserved) {
        list.reserve(c.reserved);
        EXPECT_GE(list.capacity(), c.reserved);
      }
      for (int i = 0; i < c.count; ++i) {
        if (c.holes && i % 3 == 2) {
          list.push_back(nullptr);
          expected.push_back(-1);
          made.push_back(nullptr);
        } else {
          auto t = std::make_unique<Noted>(i, &gone);
          made.push_back(t.get());
          list.push_back(std::move(t));
          expected.push_back(i);
        }
        // Every entry so far is still the very trigger pushed, in order.
        ASSERT_EQ(list.size(), static_cast<size_t>(i + 1));
        for (int k = 0; k <= i; ++k) EXPECT_EQ(list[static_cast<size_t>(k)].get(), made[static_cast<size_t>(k)]);
      }
      EXPECT_EQ(Numbers(list), expected);
      EXPECT_EQ(list.empty(), c.count == 0);
      EXPECT_TRUE(gone.empty());  // growing moved the owners, never the triggers
    }
    // Destroyed with the list, each once, first to last.
    std::vector<int> live;
    for (int n : expected)
      if (n >= 0) live.push_back(n);
    EXPECT_EQ(gone, live);
  }
}

TEST(StateTriggersTest, ClearDestroysAndTheListTakesNewEntries) {
  std::vector<int> gone;
  StateTriggers list;
  for (int i = 0; i < 3; ++i) list.push_back(std::make_unique<Noted>(i, &gone));
  list.clear();
  EXPECT_EQ(gone, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(list.empty());
  list.push_back(std::make_unique<Noted>(7, &gone));
  list[0].reset();  // an entry emptied in place stays, empty
  EXPECT_EQ(Numbers(list), (std::vector<int>{-1}));
  EXPECT_EQ(gone, (std::vector<int>{0, 1, 2, 7}));
}

}  // namespace
}  // namespace creaturetest
