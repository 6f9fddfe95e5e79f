// The arena's rules as tables: who may challenge which row, and what a win
// books, including the wins that must book nothing and the old position that
// someone else took meanwhile.
#include "world/rules/ArenaRules.h"

#include <gtest/gtest.h>

namespace qmgame::rules {
namespace {

// Builds ten rows with positions 1 to 10 in order, so position p sits at index p - 1. A myPos
// outside that range, such as 10000, matches no row and leaves the whole list to computer holders.
FightList Ranking(const std::string& myId, int32_t myPos) {
  FightList list;
  for (int32_t p = 1; p <= 10; ++p) {
    auto e = std::make_shared<QmFightAllInfo>();
    e->objId = "obj" + std::to_string(p);
    e->playerPos = p;
    e->phoneId = p == myPos ? myId : "0";
    e->playerName = p == myPos ? "我" : "电脑";
    list.push_back(e);
  }
  return list;
}

// A smaller number ranks higher: from position 4, row 3 is allowed while rows 4 and 5 are refused.
TEST(ArenaRules, OnlyPositionsAboveOnesOwnMayBeChallenged) {
  struct Case {
    int32_t row, own;
    bool allowed;
  } cases[] = {{1, 10000, true}, {10, 10000, true}, {3, 4, true}, {1, 4, true},
               {4, 4, false},    {5, 4, false},    {1, 1, false}, {10, 10, false}};
  for (const auto& c : cases)
    EXPECT_EQ(challengeAllowed(c.row, c.own), c.allowed) << "row " << c.row << " own " << c.own;
}

TEST(ArenaRules, AWinBooksTheOldAndTheNewPositionOnlyWhenItShould) {
  struct Case {
    const char* what;
    int32_t own;           // renFightPos
    // Picks the id that Ranking writes into the old row. With 0 that id is "someone", so the
    // lookup of "me" at position 7 fails and oldIndex is -1, yet the win still books.
    int32_t holderOfOwn;   // 0: the old position now holds someone else
    int32_t challenged;
    std::string objId;
    bool inProgress;
    bool book;
    // List indices, one less than the positions: 7 and 3 give 6 and 2. -1 means there is no row to
    // write.
    int oldIndex, newIndex;
  } cases[] = {
      {"holder of 7 wins 3", 7, 1, 3, "obj3", true, true, 6, 2},
      {"unranked wins 9", 10000, 1, 9, "obj9", true, true, -1, 8},
      {"old position taken by another", 7, 0, 3, "obj3", true, true, -1, 2},
      {"second death of the same fight", 7, 1, 3, "obj3", false, false, -1, -1},
      {"no challenge at all (position 0)", 10000, 1, 0, "", true, false, -1, -1},
      {"a challenged entry without an id", 10000, 1, 4, "", true, false, -1, -1},
      {"a position off the store", 10000, 1, 11, "obj11", true, false, -1, -1},
  };
  for (const auto& c : cases) {
    const FightList list = Ranking(c.holderOfOwn ? "me" : "someone", c.own);
    QmFightAllInfo challenged;
    challenged.playerPos = c.challenged;
    challenged.objId = c.objId;
    const ArenaWin w = arenaWin(list, c.own, challenged, c.inProgress, "me");
    EXPECT_EQ(w.book, c.book) << c.what;
    EXPECT_EQ(w.oldIndex, c.oldIndex) << c.what;
    EXPECT_EQ(w.newIndex, c.newIndex) << c.what;
    // A refusal text is present exactly when nothing is booked.
    EXPECT_EQ(w.refusal.empty(), c.book) << c.what;
    if (c.book) {
      EXPECT_EQ(w.newPos, c.challenged) << c.what;
    }
  }
}

TEST(ArenaRules, AComputerPositionDropsTheHolderAndBothSnapshots) {
  QmFightAllInfo e;
  e.objId = "obj2";
  e.playerPos = 2;
  e.phoneId = "abcdefgh";
  e.playerName = "某人";
  // Both snapshots are set first, so that the null checks below show they were dropped.
  e.playerGwInfo = std::make_shared<QmFightGwInfo>();
  e.lsGwInfo = std::make_shared<QmFightGwInfo>();
  makeComputerPosition(e);
  EXPECT_EQ(e.phoneId, "0");
  EXPECT_EQ(e.playerName, "电脑");
  EXPECT_FALSE(e.playerGwInfo);
  EXPECT_FALSE(e.lsGwInfo);
  EXPECT_EQ(e.objId, "obj2") << "the cloud object stays";
  EXPECT_EQ(e.playerPos, 2);
}

}  // namespace
}  // namespace qmgame::rules
