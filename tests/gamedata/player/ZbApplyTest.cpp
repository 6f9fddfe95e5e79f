/*
 * Checks how worn pieces change a character's stats. The applyWorn cases build a sheet, put pieces
 * in a slot array, run applyWorn and read the sheet, which is changed in place. Tables of member
 * pointers let one loop body cover many fields. The expected numbers fix an order: piece stats
 * with their level bonus are summed first, then one percentage raises the total. The last cases
 * cover scaleBeast and the two text layouts.
 */
#include "gamedata/ZbApply.h"

#include <gtest/gtest.h>

#include <climits>

#include "gamedata/QmGwInfo.h"
#include "gamedata/QmZbInfo.h"

namespace qmgame {
namespace {

using zbapply::Unrolled;

// The empty affix list makes this a rolled piece; without baseArray, applyWorn would treat it as
// its Unrolled argument says.
std::shared_ptr<QmZbInfo> piece(int level = 0) {
  auto p = std::make_shared<QmZbInfo>();
  p->level = level;
  p->baseArray.emplace();
  return p;
}

// The piece must already have its baseArray, as one from piece() does. Each call appends a
// separate affix with one field set.
void addAffix(QmZbInfo& p, int32_t QmZbInfoValue::*field, int32_t value) {
  QmZbInfoValue a;
  a.*field = value;
  p.baseArray->push_back(a);
}

// Pieces fill the array from the front and the remaining slots stay null. at() throws if more
// pieces are given than size allows, instead of writing past the end.
std::vector<std::shared_ptr<QmZbInfo>> slots(std::initializer_list<std::shared_ptr<QmZbInfo>> worn, size_t size = 8) {
  std::vector<std::shared_ptr<QmZbInfo>> s(size);
  size_t i = 0;
  for (const auto& p : worn) s.at(i++) = p;
  return s;
}

// added is the expected rise of the sheet field, piece value and level bonus together: 300 at
// level 6 gives 362, as 21 percent comes to just under 63 in single precision and is cut to 62.
struct BonusCase {
  int32_t QmZbInfo::*pieceField;
  int32_t QmGwInfo::*sheetField;
  int level, value, added;
};

TEST(ZbApply, PieceStatsCountWithTheirForgingBonus) {
  const BonusCase cases[] = {
      {&QmZbInfo::defend, &QmGwInfo::defend, 6, 300, 362},
      {&QmZbInfo::hp, &QmGwInfo::hp, 10, 5000, 7750},
      {&QmZbInfo::mp, &QmGwInfo::mp, 0, 5000, 5000},
      {&QmZbInfo::attack, &QmGwInfo::attack, 1, 100, 101},
      {&QmZbInfo::genHP, &QmGwInfo::genHp, 4, 50, 55},
      {&QmZbInfo::genMP, &QmGwInfo::genMp, 2, 100, 103},
      {&QmZbInfo::mingzhongHit, &QmGwInfo::mingzhongHit, 5, 20, 23},
      {&QmZbInfo::duoshanHit, &QmGwInfo::duoshanHit, 5, 20, 23},
      {&QmZbInfo::baseLeiAttack, &QmGwInfo::baseLeiAttack, 3, 100, 106},
      {&QmZbInfo::baseFireAttack, &QmGwInfo::baseFireAttack, 3, 100, 106},
      {&QmZbInfo::baseBingAttack, &QmGwInfo::baseBingAttack, 3, 100, 106},
      {&QmZbInfo::baseDuAttack, &QmGwInfo::baseDuAttack, 3, 100, 106},
  };
  for (const auto& c : cases) {
    QmGwInfo s;
    const int32_t before = s.*c.sheetField;
    auto p = piece(c.level);
    (*p).*c.pieceField = c.value;
    zbapply::applyWorn(s, slots({p}), 8, Unrolled::statsOnly);
    EXPECT_EQ(s.*c.sheetField - before, c.added) << c.level << " " << c.value;
  }
}

// The sheet's own 600 and two pieces of 200 make 1000. The affixes 3 and 9 and the root 12 add up
// to 24 percent, giving 1240; raising by 12 percent twice would give 1254. The null slot in
// between must be passed over.
TEST(ZbApply, PercentAffixesAndRootsRaiseAfterAllPiecesAreSummed) {
  QmGwInfo s;
  s.attack = 600;
  s.wxjing = 12;
  auto a = piece(), b = piece();
  a->attack = 200;
  b->attack = 200;
  addAffix(*a, &QmZbInfoValue::attackAdd, 3);
  addAffix(*b, &QmZbInfoValue::attackAdd, 9);
  zbapply::applyWorn(s, slots({a, nullptr, b}), 8, Unrolled::statsOnly);
  EXPECT_EQ(s.attack, 1240);
}

struct RaiseCase {
  const char* what;
  int32_t QmGwInfo::*stat;
  int32_t QmZbInfoValue::*affix;  // nullptr: no affix
  int32_t QmGwInfo::*root;        // nullptr: no root
  int32_t base, amount, expected;
};

// One percent of 1001 is 10.01, so each single raise must land on 1011. The last row raises
// INT_MAX / 2 by 150 percent, which no longer fits and must stop at INT_MAX.
TEST(ZbApply, PercentRaisesTruncate) {
  const RaiseCase cases[] = {
      {"no raise", &QmGwInfo::hp, nullptr, nullptr, 1001, 1, 1001},
      {"hp affix 1", &QmGwInfo::hp, &QmZbInfoValue::hpAdd, nullptr, 1001, 1, 1011},
      {"wood root", &QmGwInfo::hp, nullptr, &QmGwInfo::wxmu, 1001, 1, 1011},
      {"mp affix", &QmGwInfo::mp, &QmZbInfoValue::mpAdd, nullptr, 1001, 1, 1011},
      {"water root", &QmGwInfo::mp, nullptr, &QmGwInfo::wxshui, 1001, 1, 1011},
      {"defend affix", &QmGwInfo::defend, &QmZbInfoValue::defendAdd, nullptr, 1001, 1, 1011},
      {"earth root", &QmGwInfo::defend, nullptr, &QmGwInfo::wxtu, 1001, 1, 1011},
      {"metal root", &QmGwInfo::attack, nullptr, &QmGwInfo::wxjing, 1001, 1, 1011},
      {"hp regen affix", &QmGwInfo::genHp, &QmZbInfoValue::genHPAdd, nullptr, 1001, 1, 1011},
      {"mp regen affix", &QmGwInfo::genMp, &QmZbInfoValue::genMPAdd, nullptr, 1001, 1, 1011},
      {"saturates", &QmGwInfo::hp, nullptr, &QmGwInfo::wxmu, INT_MAX / 2, 150, INT_MAX},
  };
  for (const auto& c : cases) {
    QmGwInfo s;
    s.*c.stat = c.base;
    auto p = piece();
    if (c.affix) addAffix(*p, c.affix, c.amount);
    if (c.root) s.*c.root = c.amount;
    zbapply::applyWorn(s, slots({p}), 8, Unrolled::statsOnly);
    EXPECT_EQ(s.*c.stat, c.expected) << c.what;
  }
}

struct AddCase {
  int32_t QmZbInfoValue::*affix;
  int32_t QmGwInfo::*stat;
};

TEST(ZbApply, OtherAffixesAddTheirValue) {
  const AddCase cases[] = {
      {&QmZbInfoValue::poisonHit, &QmGwInfo::poisonHit},     {&QmZbInfoValue::poisonAdd, &QmGwInfo::poisonAdd},
      {&QmZbInfoValue::poisonDefend, &QmGwInfo::poisonDefend}, {&QmZbInfoValue::fireHit, &QmGwInfo::fireHit},
      {&QmZbInfoValue::fireAdd, &QmGwInfo::fireAdd},         {&QmZbInfoValue::fireDefend, &QmGwInfo::fireDefend},
      {&QmZbInfoValue::bingHit, &QmGwInfo::bingHit},         {&QmZbInfoValue::bingAdd, &QmGwInfo::bingAdd},
      {&QmZbInfoValue::bingDefend, &QmGwInfo::bingDefend},   {&QmZbInfoValue::leiHit, &QmGwInfo::leiHit},
      {&QmZbInfoValue::leiAdd, &QmGwInfo::leiAdd},           {&QmZbInfoValue::leiDefend, &QmGwInfo::leiDefend},
      {&QmZbInfoValue::baojiHit, &QmGwInfo::baojiHit},       {&QmZbInfoValue::baojiAttack, &QmGwInfo::baojiAttack},
      {&QmZbInfoValue::mingzhongHit, &QmGwInfo::mingzhongHit}, {&QmZbInfoValue::duoshanHit, &QmGwInfo::duoshanHit},
      {&QmZbInfoValue::xixue, &QmGwInfo::xixue},
  };
  for (const auto& c : cases) {
    QmGwInfo s;
    const int32_t before = s.*c.stat;
    auto p = piece();
    addAffix(*p, c.affix, 7);
    // The same piece sits in two slots and counts in both, so the plain additions give 7 + 7 = 14.
    zbapply::applyWorn(s, slots({p, p}), 8, Unrolled::statsOnly);
    EXPECT_EQ(s.*c.stat, before + 14);
  }
}

// These four roots add point for point instead of by percentage: fireAdd 10 with wxhuo 30 gives
// 40. They count even though all eight slots are null.
TEST(ZbApply, ElementRootsAddToTheirStrength) {
  QmGwInfo s;
  s.wxhuo = 30;
  s.wxLei = 4;
  s.wxBing = 5;
  s.wxDu = 6;
  s.fireAdd = 10;
  zbapply::applyWorn(s, slots({}), 8, Unrolled::statsOnly);
  EXPECT_EQ(s.fireAdd, 40);
  EXPECT_EQ(s.leiAdd, 4);
  EXPECT_EQ(s.bingAdd, 5);
  EXPECT_EQ(s.poisonAdd, 6);
}

TEST(ZbApply, CurrentHitPointsAndManaStay) {
  QmGwInfo s;
  s.curHp = 5;
  s.curMp = 6;
  auto p = piece();
  p->hp = 1000;
  p->mp = 1000;
  zbapply::applyWorn(s, slots({p}), 8, Unrolled::statsOnly);
  EXPECT_EQ(s.curHp, 5);
  EXPECT_EQ(s.curMp, 6);
}

// One piece has no baseArray at all; the other has five affixes, a count at which the whole list
// is ignored. Had those affixes counted, they would have raised the attack by 50 percent.
TEST(ZbApply, PiecesWithoutOrWithOddAffixLists) {
  auto unrolled = std::make_shared<QmZbInfo>();
  unrolled->attack = 100;
  auto tooMany = piece();
  tooMany->attack = 100;
  for (int i = 0; i < 5; ++i) addAffix(*tooMany, &QmZbInfoValue::attackAdd, 10);

  QmGwInfo worn;
  zbapply::applyWorn(worn, slots({unrolled, tooMany}), 8, Unrolled::statsOnly);
  EXPECT_EQ(worn.attack, 200);  // stats of both, affixes of neither

  QmGwInfo own;
  zbapply::applyWorn(own, slots({unrolled, tooMany}, 3), 3, Unrolled::skip);
  EXPECT_EQ(own.attack, 100);  // the unrolled piece is skipped entirely
}

// Both the slot count and the array length limit the reading: ten pieces with a count of 8 give
// 800, while one piece with a count of 8 gives 100.
TEST(ZbApply, SlotArraysOfAnyLengthAreReadUpToTheirSlotCount) {
  auto p = piece();
  p->attack = 100;
  QmGwInfo longer;
  zbapply::applyWorn(longer, slots({p, p, p, p, p, p, p, p, p, p}, 10), 8, Unrolled::statsOnly);
  EXPECT_EQ(longer.attack, 800);

  QmGwInfo shorter;
  zbapply::applyWorn(shorter, slots({p}, 1), 8, Unrolled::statsOnly);
  EXPECT_EQ(shorter.attack, 100);

  QmGwInfo none;
  zbapply::applyWorn(none, {}, 3, Unrolled::skip);
  EXPECT_EQ(none.attack, 0);
}

// Scaling needs both race 2 and the type lingshou; one without the other leaves the stats alone.
// 120 is the new size in percent, so 1000 becomes 1200, and INT_MAX must not overflow.
TEST(ZbApply, BeastStrengthOfARaceTwoCharacter) {
  struct Case {
    int race;
    GwType type;
    int32_t hp;
  } cases[] = {
      {2, GwType::lingshou, 1200},
      {1, GwType::lingshou, 1000},
      {3, GwType::lingshou, 1000},
      {2, GwType::gw, 1000},
      {2, GwType::player, 1000},
  };
  for (const auto& c : cases) {
    QmGwInfo s;
    s.gwType = c.type;
    s.hp = s.mp = s.attack = s.defend = 1000;
    zbapply::scaleBeast(s, c.race, 120);
    EXPECT_EQ(s.hp, c.hp);
    EXPECT_EQ(s.mp, c.hp);
    EXPECT_EQ(s.attack, c.hp);
    EXPECT_EQ(s.defend, c.hp);
  }
  QmGwInfo big;
  big.gwType = GwType::lingshou;
  big.hp = INT_MAX;
  zbapply::scaleBeast(big, 2, 120);
  EXPECT_EQ(big.hp, INT_MAX);
}

// Every number differs, so a text that swaps two fields or reads the wrong one cannot match.
QmGwInfo numberedSheet() {
  QmGwInfo s;
  s.hp = 1, s.mp = 2, s.attack = 3, s.defend = 4, s.genHp = 5, s.genMp = 6;
  s.poisonHit = 7, s.poisonAdd = 8, s.poisonDefend = 9;
  s.fireHit = 10, s.fireAdd = 11, s.fireDefend = 12;
  s.leiHit = 13, s.leiAdd = 14, s.leiDefend = 15;
  s.bingHit = 16, s.bingAdd = 17, s.bingDefend = 18;
  s.mingzhongHit = 19, s.duoshanHit = 20, s.baojiHit = 21, s.baojiAttack = 22;
  return s;
}

TEST(ZbApply, NineLineDetailText) {
  EXPECT_EQ(zbapply::detailText(numberedSheet()),
            "生命：1  灵力：2\n"
            "攻击：3  防御：4\n"
            "生命回复：5  灵力回复：6\n"
            "毒机率：7 毒强化：8 毒抗性：9\n"
            "火机率：10 火强化：11 火抗性：12\n"
            "雷机率：13 雷强化：14 雷抗性：15\n"
            "冰机率：16 冰强化：17 冰抗性：18\n"
            "命中率：19 躲闪率：20\n"
            "暴击率：21 暴击伤害：22\n");
}

TEST(ZbApply, FourteenLineEquipmentBagText) {
  EXPECT_EQ(zbapply::equipmentBagText(numberedSheet()),
            "生命：1\n"
            "灵力：2\n"
            "攻击：3\n"
            "防御：4\n"
            "生命回复：5\n"
            "灵力回复：6\n"
            "毒机率：7 毒强化：8\n"
            "毒抗性：9 火机率：10\n"
            "火强化：11 火抗性：12\n"
            "雷机率：13 雷强化：14\n"
            "雷抗性：15 冰机率：16\n"
            "冰强化：17 冰抗性：18\n"
            "命中率：19 躲闪率：20\n"
            "暴击率：21 暴击伤害：22\n");
}

}  // namespace
}  // namespace qmgame
