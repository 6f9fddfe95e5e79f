// The character record as the save store writes and reads it.
#include <gtest/gtest.h>

#include "foundation/records/RecordJson.h"
#include "gamedata/PlayerData.h"

namespace qmgame {
namespace {

using records::Json;

TEST(PlayerDataSave, ACreatedCharacterRoundTrips) {
  PlayerData p;
  p.InitData(2);
  // Slot 4 shares the bag's first piece while slot 0 stays empty. The empty slot must be stored as
  // null, not dropped, or later pieces would change position.
  p.useZBeiArray[4] = p.zhuangBeiArray.at(0);
  p.addLinShi(500);
  const Json j = records::toJson(p);
  EXPECT_TRUE(j["useZBeiArray"][0].is_null());
  EXPECT_TRUE(j["playerInfo"].is_object());
  EXPECT_TRUE(j["useLinshouInfo"].is_null());
  EXPECT_EQ(j["allLingshi"], p.allLingshi);
  EXPECT_EQ(j.begin().key(), "playerId");
  EXPECT_EQ((--j.end()).key(), "vipXianjingAllCount");

  PlayerData back;
  records::fromJson(j, back);
  // Comparing the stored forms avoids comparing shared pointers, which differ after reading even
  // when their contents match.
  EXPECT_EQ(records::toJson(back), j);
  EXPECT_EQ(back.getLinShi(), 501);
}

TEST(PlayerDataSave, ShortOrMissingSlotArraysArePadded) {
  PlayerData p;
  Json j = records::toJson(p);
  // Two stored slots must grow back to eight and a null list to six empty names, because slots are
  // reached by index.
  j["useZBeiArray"] = Json::array({nullptr, nullptr});
  j["useActionArray"] = nullptr;
  PlayerData back;
  records::fromJson(j, back);
  EXPECT_EQ(back.useZBeiArray.size(), 8u);
  EXPECT_EQ(back.useActionArray, std::vector<std::string>(6));
}

TEST(PlayerDataSave, AWornPieceStoredWithoutAffixesStillCounts) {
  PlayerData p;
  p.playerInfo = std::make_shared<QmGwInfo>();
  Json j = records::toJson(p);
  Json piece = records::toJson(QmZbInfo());
  piece["attack"] = 100;
  piece["baseArray"] = nullptr;
  j["useZBeiArray"] = Json::array({piece});
  PlayerData back;
  records::fromJson(j, back);
  ASSERT_NE(back.useZBeiArray[0], nullptr);
  // The null list stays absent instead of becoming an empty one, yet the piece's attack of 100
  // still reaches the sheet and the text.
  EXPECT_FALSE(back.useZBeiArray[0]->baseArray.has_value());
  QmGwInfo sheet;
  back.UseZhuangBeiData(sheet);
  EXPECT_EQ(sheet.attack, 100);
  EXPECT_NE(back.getPlayerZbDetailStr().find("攻击：100\n"), std::string::npos);
}

}  // namespace
}  // namespace qmgame
