/*
 * Checks how a fight snapshot is filled from a fighter's sheet. With the flag true, the name,
 * weapon and skills come from the game's current character; with false, the name and skills come
 * from the fighter itself. In both cases hp is doubled, and the tested stats are copied unchanged.
 */
#include "gamedata/QmFightGwInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "gamedata/PlayerData.h"
#include "gamedata/QmGwInfo.h"
#include "gamedata/QmZbInfo.h"
#include "tests/gamedata/player/PlayerTestSupport.h"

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

// The current character of a fresh game state, with a record of its own.
class CharacterSnapshot : public playertest::FreshGameState {
 protected:
  // The game state holds the new record, so the returned reference stays valid until playerData is
  // replaced.
  PlayerData& current() {
    auto p = std::make_shared<PlayerData>();
    p->name = "青云子";
    game().playerData = p;
    return *p;
  }
};

TEST_F(CharacterSnapshot, TakesRaceWeaponAndActionBarSkillsOfTheCurrentCharacter) {
  PlayerData& p = current();
  p.xiuType = 2;
  p.xiuName = "灵族";
  auto sword = std::make_shared<QmZbInfo>();
  sword->name = "青铜剑";
  // Slot 4 is the one read for the weapon name; a later test wears an item in slot 5 and gets no
  // name.
  p.useZBeiArray[4] = sword;
  // Of the six entries, only the two skills may remain, in their order on the bar. The potion is
  // looked up and dropped, and the empty and one-character entries are dropped without a lookup.
  p.useActionArray = {"火球术", "地黄丸", "", "灵气波", "x", ""};
  // Has to exist before the call below so that it catches the lines logged during the lookup.
  engine::LogCapture log;
  QmFightGwInfo f;
  f.setFightGwInfo(fighter(), true);
  EXPECT_EQ(f.xiuGwName, "灵族");  // the race, not the character's name
  EXPECT_EQ(f.wqName, "青铜剑");
  EXPECT_EQ(f.skillArray, (std::vector<std::string>{"火球术", "灵气波"}));
  // The potion name misses the skill table once; names shorter than 2
  // characters are never looked up.
  int misses = 0;
  for (const auto& line : log.lines()) misses += line.text.find("地黄丸") != std::string::npos;
  EXPECT_EQ(misses, 1);
  EXPECT_FALSE(log.Contains("\"x\""));
  EXPECT_EQ(f.hp, 10000);
  EXPECT_EQ(f.mp, 300);
  EXPECT_EQ(f.attack, 900);
  EXPECT_EQ(f.fireAdd, 12);
  EXPECT_EQ(f.baojiHit, 8);
  EXPECT_EQ(f.bLevel, 3);
  EXPECT_EQ(f.sLevel, 4);
}

TEST_F(CharacterSnapshot, NoWornWeaponLeavesTheNameEmpty) {
  PlayerData& p = current();
  p.xiuName = "魔族";
  auto mask = std::make_shared<QmZbInfo>();
  mask->name = "鬼面";
  p.useZBeiArray[5] = mask;  // worn, but not in the weapon slot
  QmFightGwInfo f;
  f.setFightGwInfo(fighter(), true);
  EXPECT_EQ(f.xiuGwName, "魔族");
  EXPECT_EQ(f.wqName, "");
  EXPECT_TRUE(f.skillArray.empty());
}

TEST_F(CharacterSnapshot, WithoutACurrentCharacterKeepsTheFightersName) {
  QmFightGwInfo f;
  f.setFightGwInfo(fighter(), true);
  EXPECT_EQ(f.xiuGwName, "灵狐");
  // The fighter does have a skill, but with the flag set its own list is not used as a fallback,
  // unlike its name.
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

  // Twice this value is 4000000000, beyond the int32 maximum.
  beast.hp = 2000000000;
  QmFightGwInfo big;
  big.setFightGwInfo(beast, false);
  EXPECT_EQ(big.hp, 2147483647);  // doubled with saturation
}

}  // namespace
}  // namespace qmgame
