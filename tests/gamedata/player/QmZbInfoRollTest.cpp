/*
 * Checks how a piece of equipment is rolled and how its detail text is built. initBase lowers the
 * main stats, gives the piece a new uid and fills baseArray with one affix per step of levelType;
 * genData makes a single affix from a value range. An affix holds its value twice, in its name and
 * in one numeric field, and kindOf links the two by label. Seeded generators make the many draws
 * repeatable, so the tests can also expect both ends of a range to turn up.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/core/Random.h"
#include "gamedata/QmZbInfo.h"

namespace qmgame {
namespace {

// The field each affix kind sets, by label.
struct KindField {
  const char* label;
  // A pointer to member, so one loop can read whichever field belongs to a label.
  int32_t QmZbInfoValue::*field;
};
const KindField kKinds[] = {
    {"生命增加", &QmZbInfoValue::hpAdd},          {"攻击增加", &QmZbInfoValue::attackAdd},
    {"防御增加", &QmZbInfoValue::defendAdd},      {"灵力增加", &QmZbInfoValue::mpAdd},
    {"毒机率增加", &QmZbInfoValue::poisonHit},    {"毒强化增加", &QmZbInfoValue::poisonAdd},
    {"毒抗性增加", &QmZbInfoValue::poisonDefend}, {"火机率增加", &QmZbInfoValue::fireHit},
    {"火强化增加", &QmZbInfoValue::fireAdd},      {"火抗性增加", &QmZbInfoValue::fireDefend},
    {"冰机率增加", &QmZbInfoValue::bingHit},      {"冰强化增加", &QmZbInfoValue::bingAdd},
    {"冰抗性增加", &QmZbInfoValue::bingDefend},   {"雷机率增加", &QmZbInfoValue::leiHit},
    {"雷强化增加", &QmZbInfoValue::leiAdd},       {"雷抗性增加", &QmZbInfoValue::leiDefend},
    {"暴击率增加", &QmZbInfoValue::baojiHit},     {"暴击伤害增加", &QmZbInfoValue::baojiAttack},
    {"命中率增加", &QmZbInfoValue::mingzhongHit}, {"躲闪率增加", &QmZbInfoValue::duoshanHit},
    {"每秒生命回复增加", &QmZbInfoValue::genHPAdd}, {"每秒灵力回复增加", &QmZbInfoValue::genMPAdd},
};

// The kind whose label starts the affix name, and the value that follows it.
const KindField* kindOf(const QmZbInfoValue& a, int* value) {
  const KindField* best = nullptr;
  for (const auto& k : kKinds) {
    const std::string label = k.label;
    // The longest matching label wins, so a label that is the beginning of another could not claim
    // its names.
    if (a.name.rfind(label, 0) == 0 && (!best || label.size() > std::string(best->label).size())) best = &k;
  }
  // stoi stops at the percent sign. Without a match `value` is left alone, so callers check the
  // result for null before using it.
  if (best) *value = std::stoi(a.name.substr(std::string(best->label).size()));
  return best;
}

TEST(QmZbInfoRoll, MainStatsAreLoweredByLessThanAFifth) {
  engine::RandomSource rng(11);
  int lowest = 5000, highest = 0;
  for (int i = 0; i < 5000; ++i) {
    QmZbInfo p;
    p.hp = p.mp = p.attack = p.defend = p.skillSpeed = p.moveSpeed = p.genHP = p.genMP = 5000;
    p.initBase(rng);
    for (int32_t v : {p.hp, p.mp, p.attack, p.defend, p.skillSpeed, p.moveSpeed, p.genHP, p.genMP}) {
      ASSERT_GE(v, 4001);
      ASSERT_LE(v, 4999);
      lowest = std::min(lowest, v);
      highest = std::max(highest, v);
    }
  }
  // 5000 loses 1 to 999, never nothing and never a full fifth. With 40000 draws over 999 results,
  // both ends are expected to appear.
  EXPECT_EQ(lowest, 4001);
  EXPECT_EQ(highest, 4999);
}

TEST(QmZbInfoRoll, OnlyPositiveMainStatsAreLowered) {
  engine::RandomSource rng(3);
  QmZbInfo glove;
  glove.hp = 20000;
  glove.mingzhongHit = 10;
  glove.duoshanHit = 10;
  glove.baseFireAttack = 100;
  glove.attack = -50;
  glove.initBase(rng);
  EXPECT_LT(glove.hp, 20000);
  EXPECT_GE(glove.hp, 16001);
  // Zero and negative stats pass through unchanged, and the hit, dodge and fire values are not
  // lowered even though they are positive.
  EXPECT_EQ(glove.mp, 0);
  EXPECT_EQ(glove.attack, -50);
  EXPECT_EQ(glove.mingzhongHit, 10);
  EXPECT_EQ(glove.duoshanHit, 10);
  EXPECT_EQ(glove.baseFireAttack, 100);
}

TEST(QmZbInfoRoll, NewIdentityEachRoll) {
  engine::RandomSource rng(5);
  QmZbInfo a, b;
  a.initBase(rng);
  b.initBase(rng);
  EXPECT_TRUE(std::regex_match(a.uid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
      << a.uid;
  EXPECT_NE(a.uid, b.uid);
}

TEST(QmZbInfoRoll, GradeGivesAffixCountAndRange) {
  engine::RandomSource rng(21);
  for (int grade = 1; grade <= 4; ++grade) {
    std::set<int> values;
    std::set<const KindField*> kinds;
    for (int i = 0; i < 3000; ++i) {
      QmZbInfo p;
      p.levelType = grade;
      p.initBase(rng);
      ASSERT_TRUE(p.baseArray.has_value());
      ASSERT_EQ(p.baseArray->size(), static_cast<size_t>(grade));
      for (const auto& a : *p.baseArray) {
        int value = 0;
        const KindField* k = kindOf(a, &value);
        ASSERT_NE(k, nullptr) << a.name;
        EXPECT_EQ(a.name, std::string(k->label) + std::to_string(value) + "%");
        EXPECT_EQ(a.*k->field, value);
        // No other field is set.
        int setFields = 0;
        // Counting the non-zero fields catches an affix that sets a second one. This works because
        // an affix value is at least 1.
        for (const auto& other : kKinds) setFields += (a.*other.field != 0);
        EXPECT_EQ(setFields, 1) << a.name;
        EXPECT_EQ(a.xixue, 0);
        values.insert(value);
        kinds.insert(k);
      }
    }
    EXPECT_EQ(*values.begin(), 1) << grade;
    // The upper bound is excluded: grade 1 gives 1 to 4, grade 4 gives 1 to 19.
    EXPECT_EQ(*values.rbegin(), grade * 5 - 1) << grade;
    EXPECT_EQ(kinds.size(), 22u) << grade;
  }
}

TEST(QmZbInfoRoll, GradeZeroOrBelowGetsAnEmptyListAndARollReplacesTheList) {
  engine::RandomSource rng(1);
  QmZbInfo p;
  p.levelType = 0;
  p.initBase(rng);
  // A rolled piece without affixes has an empty list, which is not the same as having no list.
  ASSERT_TRUE(p.baseArray.has_value());
  EXPECT_TRUE(p.baseArray->empty());

  p.levelType = 2;
  p.initBase(rng);
  EXPECT_EQ(p.baseArray->size(), 2u);
  p.initBase(rng);
  // A second roll must leave 2 affixes, not append to make 4.
  EXPECT_EQ(p.baseArray->size(), 2u);
}

TEST(QmZbInfoRoll, AffixValueBounds) {
  engine::RandomSource rng(8);
  struct Case {
    int min, max, low, highExcl;
  } cases[] = {
      {1, 5, 1, 5},
      {0, 5, 1, 5},    // min below 1 counts as 1
      {3, 10, 3, 10},
      {1, 26, 1, 10},  // max of 26 or more counts as 10
      {1, 25, 1, 25},
      {4, 4, 4, 5},    // equal bounds give the lower
  };
  // The maximum is excluded, so 1 and 25 give 1 to 24. From 26 on it counts as 10, so a larger
  // maximum gives a narrower range, 1 to 9.
  for (const auto& c : cases) {
    for (int i = 0; i < 500; ++i) {
      QmZbInfoValue a;
      a.genData(c.min, c.max, rng);
      int value = 0;
      ASSERT_NE(kindOf(a, &value), nullptr);
      ASSERT_GE(value, c.low) << c.min << " " << c.max;
      ASSERT_LT(value, c.highExcl) << c.min << " " << c.max;
    }
  }
}

TEST(QmZbInfoRoll, DetailTextListsStatsAboveZeroWithTheirBonus) {
  QmZbInfo p;
  p.name = "新手剑";
  p.detail = "一把剑";
  p.attack = 300;
  p.level = 6;
  // Stats at 0 get no line. Attack prints as 362 rather than 300 because the bonus is included.
  EXPECT_EQ(p.getZbDataString(false), "装备名称：新手剑\n装备等级：6\n装备说明：一把剑\n攻击：362\n");
  EXPECT_EQ(p.getZbDataString(true), p.getZbDataString(false));  // no affix list

  QmZbInfoValue a, b;
  a.name = "攻击增加3%";
  b.name = "火强化增加9%";
  p.baseArray = std::vector<QmZbInfoValue>{a, b};
  EXPECT_EQ(p.getZbDataString(true),
            "装备名称：新手剑\n装备等级：6\n装备说明：一把剑\n攻击：362\n攻击增加3%\n火强化增加9%\n");
  EXPECT_EQ(p.getZbDataString(false), "装备名称：新手剑\n装备等级：6\n装备说明：一把剑\n攻击：362\n");
}

TEST(QmZbInfoRoll, DetailTextOrder) {
  QmZbInfo p;
  p.name = "n";
  p.detail = "d";
  // Twelve different values make any swapped pair of lines visible. At level 0 they print without
  // a bonus.
  p.hp = 1, p.mp = 2, p.attack = 3, p.defend = 4;
  p.baseBingAttack = 5, p.baseDuAttack = 6, p.baseLeiAttack = 7, p.baseFireAttack = 8;
  p.genHP = 9, p.genMP = 10, p.mingzhongHit = 11, p.duoshanHit = 12;
  EXPECT_EQ(p.getZbDataString(false),
            "装备名称：n\n装备等级：0\n装备说明：d\n"
            "生命：1\n灵力：2\n攻击：3\n防御：4\n"
            "额外冰伤害：5\n额外毒伤害：6\n额外雷伤害：7\n额外火伤害：8\n"
            "每秒生命回复：9\n每秒灵力回复：10\n命中值：11\n躲闪值：12\n");
}

}  // namespace
}  // namespace qmgame
