#include "gamedata/QmFightGwInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/QmGwInfo.h"
#include "gamedata/QmZbInfo.h"

namespace qmgame {
namespace {

QmGwInfo fighter() {
  QmGwInfo g;
  g.name = "灵狐";
  g.hp = 5000;
  g.mp = 300;
  g.attack = 900;
  g.fireAdd = 12;
  g.baojiHit = 8;
  g.bLevel = 3;
  g.sLevel = 4;
  g.skillArray = {"火球术"};
  return g;
}

TEST(QmFightGwInfo, CharacterSnapshotTakesRaceWeaponAndActionBarSkills) {
  QmZbInfo sword;
  sword.name = "青铜剑";
  std::vector<std::string> asked;
  FightSnapshotPlayer p;
  p.raceName = "人族";
  p.weapon = &sword;
  p.actionNames = {"火球术", "地黄丸", "", "灵气波", "x", ""};
  p.isSkill = [&](const std::string& n) {
    asked.push_back(n);
    return n != "地黄丸";
  };
  QmFightGwInfo f;
  f.setFightGwInfo(fighter(), true, &p);
  EXPECT_EQ(f.xiuGwName, "人族");
  EXPECT_EQ(f.wqName, "青铜剑");
  EXPECT_EQ(f.skillArray, (std::vector<std::string>{"火球术", "灵气波"}));
  // Names shorter than 2 characters are never looked up.
  EXPECT_EQ(asked, (std::vector<std::string>{"火球术", "地黄丸", "灵气波"}));
  EXPECT_EQ(f.hp, 10000);
  EXPECT_EQ(f.mp, 300);
  EXPECT_EQ(f.attack, 900);
  EXPECT_EQ(f.fireAdd, 12);
  EXPECT_EQ(f.baojiHit, 8);
  EXPECT_EQ(f.bLevel, 3);
  EXPECT_EQ(f.sLevel, 4);
}

TEST(QmFightGwInfo, NoWeaponLeavesTheName) {
  FightSnapshotPlayer p;
  p.raceName = "魔族";
  QmFightGwInfo f;
  f.setFightGwInfo(fighter(), true, &p);
  EXPECT_EQ(f.wqName, "");
  EXPECT_TRUE(f.skillArray.empty());
}

TEST(QmFightGwInfo, BeastSnapshotKeepsItsNameAndSkills) {
  QmGwInfo beast = fighter();
  beast.hp = 3000;
  QmFightGwInfo f;
  f.setFightGwInfo(beast, false);
  EXPECT_EQ(f.xiuGwName, "灵狐");
  EXPECT_EQ(f.skillArray, beast.skillArray);
  EXPECT_EQ(f.hp, 6000);

  beast.hp = 2000000000;
  QmFightGwInfo big;
  big.setFightGwInfo(beast, false);
  EXPECT_EQ(big.hp, 2147483647);  // doubled with saturation
}

TEST(QmFightGwInfo, CharacterWithoutItsRecordDoesNotCrash) {
  QmFightGwInfo f;
  f.setFightGwInfo(fighter(), true, nullptr);
  EXPECT_EQ(f.xiuGwName, "灵狐");
  EXPECT_TRUE(f.skillArray.empty());
}

}  // namespace
}  // namespace qmgame
