// What taking a pick-up grants and says, and what a grant does to the bags:
// one table of pick-ups over a small character.
#include "world/rules/PickupRules.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Random.h"
#include "gamedata/PlayerData.h"
#include "gamedata/tables/QmSkillInfoArray.h"

namespace qmgame::rules {
namespace {

// A character with 3 千金藤, 1 地黄丸, the skill 火球术 and `pieces` pieces of
// equipment.
std::shared_ptr<PlayerData> Character(int pieces) {
  // The starting items come from grantOfRow, the function under test, so their ids and names match
  // those of later grants and stacks can merge. The added pieces of equipment are blank and matter
  // only by their number.
  auto pd = std::make_shared<PlayerData>();
  engine::RandomSource rng(3);
  pd->AddWpToArray(grantOfRow(QmDiaoType::wp, "千金藤", 3, rng).wp);
  pd->AddYpToArray(grantOfRow(QmDiaoType::yp, "地黄丸", 1, rng).yp);
  pd->AddSkillToArray(QmSkillInfoArray::GetInstance().getSkillInfo("火球术")->id);
  for (int i = 0; i < pieces; ++i) pd->zhuangBeiArray.push_back(std::make_shared<QmZbInfo>());
  return pd;
}

TEST(PickupRules, WhatATakeGrantsSaysAndLeaves) {
  struct Case {
    const char* what;
    QmDiaoType kind;
    const char* name;
    int32_t count;
    int pieces;  // equipment already in the bag
    GrantResult result;
    // Tells whether the pick-up is used up, which isn't the same as granted: a known skill and an
    // empty pick-up are taken although the bags gain nothing. Only a full bag leaves it lying.
    bool taken;
    const char* toast;
    std::function<void(const PlayerData&)> check;  // the bags after applyGrant
  };
  // The starting stacks make the sums: 3 + 7 = 10 herbs and 1 + 2 = 3 potions. A row with nothing
  // to grant must leave the herbs at one stack of 3.
  const Case cases[] = {
      {"a herb the bag holds adds to its stack", QmDiaoType::wp, "千金藤", 7, 0, GrantResult::granted, true,
       "获得千金藤 x7",
       [](const PlayerData& p) {
         // A failed ASSERT leaves only this lambda, not the test, but that is enough to keep the
         // index below from reading past the end.
         ASSERT_EQ(p.wupingArray.size(), 1u);
         EXPECT_EQ(p.wupingArray[0]->count, 10);
       }},
      {"a new item is appended", QmDiaoType::wp, "聚灵草", 4, 0, GrantResult::granted, true, "获得聚灵草 x4",
       [](const PlayerData& p) {
         ASSERT_EQ(p.wupingArray.size(), 2u);
         EXPECT_EQ(p.wupingArray[1]->name, "聚灵草");
         EXPECT_EQ(p.wupingArray[1]->count, 4);
       }},
      {"a potion merges by id", QmDiaoType::yp, "地黄丸", 2, 0, GrantResult::granted, true, "获得地黄丸 x2",
       [](const PlayerData& p) {
         ASSERT_EQ(p.yaopingArray.size(), 1u);
         EXPECT_EQ(p.yaopingArray[0]->count, 3);
       }},
      {"a new skill is learnt", QmDiaoType::skill, "天雷阵", 1, 0, GrantResult::granted, true, "获得天雷阵",
       [](const PlayerData& p) { EXPECT_EQ(p.skillArray.size(), 2u); }},
      {"a known skill is used up unlearnt", QmDiaoType::skill, "火球术", 1, 0, GrantResult::known, true, "已有技能",
       [](const PlayerData& p) { EXPECT_EQ(p.skillArray.size(), 1u); }},
      {"equipment with 59 pieces is taken", QmDiaoType::zb, "新手甲", 1, 59, GrantResult::granted, true,
       "获得新手甲",
       [](const PlayerData& p) {
         ASSERT_EQ(p.zhuangBeiArray.size(), 60u);
         EXPECT_EQ(p.zhuangBeiArray.back()->name, "新手甲");
         EXPECT_FALSE(p.zhuangBeiArray.back()->uid.empty()) << "rolled when filled";
       }},
      {"equipment with 60 pieces stays", QmDiaoType::zb, "新手甲", 1, 60, GrantResult::bagFull, false,
       "装备背包已满", [](const PlayerData& p) { EXPECT_EQ(p.zhuangBeiArray.size(), 60u); }},
      {"equipment with more than 60 (a damaged save) stays", QmDiaoType::zb, "新手甲", 1, 61,
       GrantResult::bagFull, false, "装备背包已满",
       [](const PlayerData& p) { EXPECT_EQ(p.zhuangBeiArray.size(), 61u); }},
      {"a name without a row is an empty pick-up", QmDiaoType::wp, "不存在的草", 3, 0, GrantResult::empty, true, "",
       [](const PlayerData& p) { EXPECT_EQ(p.wupingArray.size(), 1u); }},
      {"kind none grants nothing", QmDiaoType::none, "千金藤", 3, 0, GrantResult::empty, true, "",
       [](const PlayerData& p) { EXPECT_EQ(p.wupingArray[0]->count, 3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto pd = Character(c.pieces);
    engine::RandomSource rng(5);
    // The record is filled once, and the same grant is then checked and applied. Equipment gets
    // its rolled uid here, so building the grant a second time could give a different piece.
    const BagGrant g = grantOfRow(c.kind, c.name, c.count, rng);
    const PickupOutcome out = resolvePickup(g, *pd, BagCaps{});
    EXPECT_EQ(out.result, c.result);
    EXPECT_EQ(out.taken, c.taken);
    EXPECT_EQ(out.toast, c.toast);
    // Called without looking at the result, so applyGrant has to refuse a full bag or a known
    // skill by itself.
    applyGrant(g, *pd, BagCaps{});
    c.check(*pd);
  }
}

TEST(PickupRules, ABagTakesTheGrantedRecordItselfAndASkillAsItsOwnCopy) {
  auto pd = Character(0);
  engine::RandomSource rng(5);
  const BagGrant piece = grantOfRow(QmDiaoType::zb, "新手甲", 1, rng);
  const BagGrant herb = grantOfRow(QmDiaoType::wp, "聚灵草", 2, rng);
  const BagGrant skill = grantOfRow(QmDiaoType::skill, "天雷阵", 1, rng);
  applyGrant(piece, *pd, BagCaps{});
  applyGrant(herb, *pd, BagCaps{});
  applyGrant(skill, *pd, BagCaps{});
  // Pointers are compared: the bag shares this record with the grant, so a later change through
  // either one shows in both. A grant should therefore not be applied twice or edited afterwards.
  EXPECT_EQ(pd->zhuangBeiArray.back(), piece.zb);
  EXPECT_EQ(pd->wupingArray.back(), herb.wp);
  // The skill is the exception: the list holds a different object, matched by its name below.
  EXPECT_NE(pd->skillArray.back(), skill.skill);
  EXPECT_EQ(pd->skillArray.back()->name, "天雷阵");
}

TEST(PickupRules, CapsComeFromTheCallerForEquipmentAndBeasts) {
  auto pd = Character(2);
  engine::RandomSource rng(5);
  // The first cap is for equipment and the second for beasts. With 2 pieces in the bag a cap of 2
  // is full, and a cap of 3 leaves room for one.
  EXPECT_EQ(checkGrant(grantOfRow(QmDiaoType::zb, "新手甲", 1, rng), *pd, BagCaps{2, 24}), GrantResult::bagFull);
  EXPECT_EQ(checkGrant(grantOfRow(QmDiaoType::zb, "新手甲", 1, rng), *pd, BagCaps{3, 24}), GrantResult::granted);
  const BagGrant beast = grantOfRow(QmDiaoType::ls, "小红龙", 1, rng);
  // Stops the test before the record is dereferenced if the beast's name has no row.
  ASSERT_TRUE(beast.ls);
  EXPECT_EQ(beast.ls->gwType, GwType::lingshou);
  // The character owns no beasts, so a cap of 0 is already full and a cap of 1 takes exactly one.
  EXPECT_EQ(checkGrant(beast, *pd, BagCaps{60, 0}), GrantResult::bagFull);
  EXPECT_EQ(checkGrant(beast, *pd, BagCaps{60, 1}), GrantResult::granted);
}

}  // namespace
}  // namespace qmgame::rules
