/*
 * Checks the arithmetic of one hit, from the base damage through dodge, critical, defence and
 * elements to the hit points left. Most cases build an attacker, a skill and a victim, let
 * resolveHit work out the outcome, and pass that to applyHit, which is the step that changes the
 * victim. Rolls are scripted and drawn in a fixed order: dodge, critical, then one for the
 * elements. A roll's place in the script therefore decides what it controls. Single steps such as
 * baseDamage and elementEffect are also called directly, and the last case uses a seeded random
 * source.
 */
#include "world/combat/DamageRules.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/core/Random.h"

namespace qmgame::combat {
namespace {

// Plays back fixed rolls in [0, 100) and counts them.
struct Rolls {
  std::deque<int> values;
  int used = 0;
  // The returned function keeps a pointer to this object, so the Rolls must outlive it and stay
  // where it is. Drawing more rolls than were scripted fails the test and yields 0, because the
  // check does not stop the run and front() on an empty deque is undefined.
  Roll100 fn() {
    return [this] {
      ++used;
      EXPECT_FALSE(values.empty());
      const int v = values.empty() ? 0 : values.front();
      if (!values.empty()) values.pop_front();
      return v;
    };
  }
};

// Unless a case changes it, the attacker has a hit chance of 100, no critical chance, and
// criticals that deal 200%. Fields not set here keep the record's defaults, which several expected
// element values rely on.
QmGwInfo attacker(int32_t attack) {
  QmGwInfo a;
  a.attack = attack;
  a.mingzhongHit = 100;
  a.baojiHit = 0;
  a.baojiAttack = 200;
  return a;
}

QmSkillInfo skill(int32_t attackAdd, QmSkillType type = QmSkillType::one) {
  QmSkillInfo s;
  s.attackAdd = attackAdd;
  s.skillType = type;
  return s;
}

QmGwInfo victim(int32_t defend, bool buff = false) {
  QmGwInfo v;
  v.defend = defend;
  v.isAddDefend = buff ? 1 : 0;
  v.curHp = 5000;
  return v;
}

TEST(DamageRules, BaseDamageMultipliesBeforeDividing) {
  struct Case {
    int32_t attack, attackAdd, base;
  };
  // 333 x 150 = 49950, and dividing by 100 gives 499; dividing first would give 3 x 150 = 450. The
  // product of 2000000000 and 300 needs more than 32 bits before it is cut to INT32_MAX.
  const Case cases[] = {
      {1000, 150, 1500},  // a 150% skill deals 150%
      {1000, 100, 1000},
      {1000, 99, 990},
      {1000, 250, 2500},
      {333, 150, 499},     // the fraction dropped after the product
      {2000000000, 300, INT32_MAX},  // saturated
      {-1000, 150, -1500},
  };
  for (const Case& c : cases)
    EXPECT_EQ(baseDamage(attacker(c.attack), skill(c.attackAdd)), c.base) << c.attackAdd;
}

TEST(DamageRules, DodgeRoll) {
  QmGwInfo a = attacker(1000);
  QmGwInfo v = victim(0);
  // The roll is compared with hit chance less dodge chance, here 100 - 5 = 95, and the attack
  // misses only above that.
  v.duoshanHit = 5;
  const QmSkillInfo bolt = skill(100);
  const QmSkillInfo area = skill(100, QmSkillType::range);
  EXPECT_FALSE(isDodged(a, bolt, v, 95));  // lands when r1 <= 95
  EXPECT_TRUE(isDodged(a, bolt, v, 96));
  EXPECT_FALSE(isDodged(a, area, v, 99));  // area skills never miss
  v.duoshanHit = 1;
  EXPECT_FALSE(isDodged(a, bolt, v, 99));  // a difference of 99 never misses
  v.duoshanHit = 101;
  EXPECT_TRUE(isDodged(a, bolt, v, 0));  // negative always misses
  EXPECT_FALSE(isDodged(a, area, v, 0));
  // In 32 bits this difference would wrap round to +1, and a roll of 0 would then land.
  a.mingzhongHit = INT32_MIN;
  v.duoshanHit = INT32_MAX;
  EXPECT_TRUE(isDodged(a, bolt, v, 0));  // no overflow in the difference
}

TEST(DamageRules, DefenceUnderTheBuff) {
  // The buff adds a third and drops the fraction: 100 becomes 133, and 300 becomes 400.
  EXPECT_EQ(defenceOf(victim(100, true)), 133);
  EXPECT_EQ(defenceOf(victim(100, false)), 100);
  EXPECT_EQ(defenceOf(victim(300, true)), 400);
  QmGwInfo v = victim(300);
  v.isAddDefend = 2;  // only 1 means on
  EXPECT_EQ(defenceOf(v), 300);
}

TEST(DamageRules, TableOfHits) {
  struct Case {
    const char* what;
    int32_t attack, attackAdd, baojiHit, defend;
    bool buff;
    std::deque<int> rolls;
    bool dodged, critical;
    int32_t damage, hpAfter;
  };
  // In the worked critical, 1000 at 150% is 1500, the roll of 29 is below 30 and doubles it to
  // 3000, and the buffed defence of 400 leaves 2600. A landed hit deals at least 10: 100 - 500 is
  // raised to that, and so is 99% of 10, which is 9.
  const Case cases[] = {
      {"plain", 1000, 100, 0, 300, false, {0, 50, 99}, false, false, 700, 4300},
      {"150% skill", 1000, 150, 0, 0, false, {0, 0, 99}, false, false, 1500, 3500},
      {"worked critical", 1000, 150, 30, 300, true, {0, 29, 99}, false, true, 2600, 2400},
      {"not critical at 30", 1000, 100, 30, 0, false, {0, 30, 99}, false, false, 1000, 4000},
      {"defence above attack", 100, 100, 0, 500, false, {0, 0, 99}, false, false, 10, 4990},
      {"small skill floored", 10, 99, 0, 0, false, {0, 0, 99}, false, false, 10, 4990},
      {"dodged", 1000, 100, 0, 0, false, {51}, true, false, 0, 5000},
  };
  for (const Case& c : cases) {
    QmGwInfo a = attacker(c.attack);
    a.baojiHit = c.baojiHit;
    QmGwInfo v = victim(c.defend, c.buff);
    // This makes the difference 50, so the scripted 51 is the lowest roll that dodges.
    if (c.dodged) v.duoshanHit = 50;
    Rolls r;
    r.values = c.rolls;
    const HitOutcome hit = resolveHit(a, skill(c.attackAdd), v, r.fn());
    EXPECT_EQ(hit.dodged, c.dodged) << c.what;
    EXPECT_EQ(hit.critical, c.critical) << c.what;
    // A dodge draws one roll and a landed hit draws three, even if no element has a chance.
    // Changing that would shift each later roll of a shared source.
    EXPECT_EQ(r.used, static_cast<int>(c.rolls.size())) << c.what;
    applyHit(hit, v, HpFloor::none);
    if (!c.dodged) {
      EXPECT_EQ(hit.damage, c.damage) << c.what;
    }
    EXPECT_EQ(v.curHp, c.hpAfter) << c.what;
  }
}

TEST(DamageRules, DodgeEndsTheHit) {
  QmGwInfo a = attacker(1000);
  // At 100 both elements would strike on any roll, so their absence can only come from the dodge.
  a.fireHit = 100;
  a.leiHit = 100;
  QmGwInfo v = victim(0);
  v.duoshanHit = 50;
  const QmGwInfo before = v;
  Rolls r;
  r.values = {51};
  const HitOutcome hit = resolveHit(a, skill(100), v, r.fn());
  EXPECT_TRUE(hit.dodged);
  EXPECT_EQ(r.used, 1);  // no critical and no element roll
  for (Element e : kElementOrder) EXPECT_FALSE(hit.effect(e).happened);
  applyHit(hit, v, HpFloor::zero);
  EXPECT_EQ(v.curHp, before.curHp);
  EXPECT_EQ(v.fireAttack, before.fireAttack);
}

TEST(DamageRules, WorkedCriticalLogLines) {
  QmGwInfo a = attacker(1000);
  a.baojiHit = 100;
  const QmGwInfo v = victim(300, true);
  Rolls r;
  r.values = {0, 0, 99};
  const HitOutcome hit = resolveHit(a, skill(100), v, r.fn());
  EXPECT_EQ(hit.baseDamage, 1000);
  EXPECT_EQ(hit.damage, 1600);  // 1000, then 2000, then 2000 - 400
  const auto lines = playerDamageLogLines(hit, v);
  EXPECT_EQ(lines[0], "playerInfo.defend 300");
  EXPECT_EQ(lines[1], "tDefend 400");
  EXPECT_EQ(lines[2], "player damage 1600");

  // 2000 - 5000 gives -3000. The victim takes the minimum of 10, but the log line prints the value
  // from before that minimum.
  const QmGwInfo wall = victim(5000);
  Rolls r2;
  r2.values = {0, 0, 99};
  const HitOutcome floored = resolveHit(a, skill(100), wall, r2.fn());
  EXPECT_EQ(floored.damageBeforeFloor, -3000);
  EXPECT_EQ(floored.damage, 10);
  EXPECT_EQ(playerDamageLogLines(floored, wall)[2], "player damage -3000");
}

TEST(DamageRules, PlayerHpStopsAtZeroCreatureHpGoesBelow) {
  const QmGwInfo a = attacker(1000);
  QmGwInfo player = victim(0);
  player.curHp = 300;
  QmGwInfo creature = player;
  Rolls r;
  r.values = {0, 99, 99};
  const HitOutcome hit = resolveHit(a, skill(100), player, r.fn());
  // The same 1000 damage meets 300 hit points twice: HpFloor::zero stops at 0, while HpFloor::none
  // goes on to -700.
  applyHit(hit, player, HpFloor::zero);
  applyHit(hit, creature, HpFloor::none);
  EXPECT_EQ(player.curHp, 0);
  EXPECT_EQ(creature.curHp, -700);
}

TEST(DamageRules, ElementRollIsSharedAndAddsSkillAndAttackerChances) {
  QmGwInfo a = attacker(1000);
  a.leiHit = 10;
  a.fireHit = 30;
  a.bingHit = 5;
  QmSkillInfo s = skill(100);
  s.bingHit = 20;   // 25 for ice
  s.poisonHit = 50; // 50 for poison
  const QmGwInfo v = victim(0);
  struct Case {
    int r3;
    bool lei, fire, ice, poison;
  };
  // An element strikes when the shared roll is below its summed chance: thunder 10, ice 25, fire
  // 30, poison 50. The rows sit on these limits, so a roll of 25 already rules out ice but still
  // lets fire through.
  const Case cases[] = {{0, true, true, true, true},   {9, true, true, true, true},
                        {10, false, true, true, true}, {25, false, true, false, true},
                        {30, false, false, false, true}, {50, false, false, false, false}};
  for (const Case& c : cases) {
    Rolls r;
    r.values = {0, 99, c.r3};
    const HitOutcome hit = resolveHit(a, s, v, r.fn());
    EXPECT_EQ(r.used, 3);
    EXPECT_EQ(hit.effect(Element::thunder).happened, c.lei) << c.r3;
    EXPECT_EQ(hit.effect(Element::fire).happened, c.fire) << c.r3;
    EXPECT_EQ(hit.effect(Element::ice).happened, c.ice) << c.r3;
    EXPECT_EQ(hit.effect(Element::poison).happened, c.poison) << c.r3;
  }
  // No chance at all: even a roll of 0 does nothing.
  Rolls r;
  r.values = {0, 99, 0};
  const HitOutcome none = resolveHit(attacker(1000), skill(100), v, r.fn());
  for (Element e : kElementOrder) EXPECT_FALSE(none.effect(e).happened);
}

TEST(DamageRules, WorkedFireEffect) {
  const QmGwInfo a = attacker(1000);
  QmGwInfo v = victim(0);
  const ElementEffect fire = elementEffect(Element::fire, a, v, false);
  EXPECT_EQ(fire.amplifier, 100);
  EXPECT_EQ(fire.damage, 300);
  EXPECT_EQ(fire.seconds, 2);  // length 3: burns for 2 s
  HitOutcome hit;
  hit.damage = 10;
  hit.effect(Element::fire) = fire;
  // The hit and the fire are taken off one after the other, leaving 4690, and the fire damage is
  // also stored in the victim's fireAttack.
  applyHit(hit, v, HpFloor::none);
  EXPECT_EQ(v.fireAttack, 300);
  EXPECT_EQ(v.curHp, 5000 - 10 - 300);
}

TEST(DamageRules, ElementStrengthFactorsFlatCriticalAndAmplifier) {
  QmGwInfo a = attacker(1000);
  a.baseLeiAttack = 20;
  a.leiAdd = 50;
  a.poisonAdd = 0;
  a.baseDuAttack = 5;
  QmGwInfo v = victim(0);
  v.leiDefend = 0;
  // The amplifier is 100 plus the attacker's bonus less the victim's resistance. Poison gets 100 +
  // 0 - 300 = -200, which is raised to 1, and thunder gets 100 + 50 - 0 = 150.
  v.poisonDefend = 300;  // amplifier raised to 1
  struct Case {
    Element e;
    bool critical;
    int32_t g, damage;
  };
  const Case cases[] = {
      {Element::thunder, false, 150, 780},   // (500 + 20) * 150 / 100
      {Element::thunder, true, 150, 1560},   // 520 * 2 first
      {Element::ice, false, 100, 300},
      {Element::poison, false, 1, 1},        // (100 + 5) * 1 / 100 = 1.05
      {Element::poison, true, 1, 2},         // 210 * 1 / 100
  };
  for (const Case& c : cases) {
    const ElementEffect fx = elementEffect(c.e, a, v, c.critical);
    EXPECT_EQ(fx.amplifier, c.g) << static_cast<int>(c.e);
    EXPECT_EQ(fx.damage, c.damage) << static_cast<int>(c.e) << c.critical;
  }
  EXPECT_EQ(elementEffect(Element::thunder, a, v, false).seconds, 1);
}

TEST(DamageRules, EffectLengths) {
  struct Case {
    int32_t g, burn, chill, poison;
  };
  // The rows fit these rules. Burn is 3g/100 rounded, halves to the even number, less 1: 150 gives
  // 4.5, then 4, then 3, while 250 gives 7.5, then 8, then 7. Chill is 2 plus the whole hundreds
  // of g. Poison is g/10 rounded, held between 10 and 20, less 1, so 115 gives 11.
  const Case cases[] = {
      {100, 2, 3, 9},   {150, 3, 3, 14}, {50, 1, 2, 9},  {49, 0, 2, 9},
      {200, 5, 4, 19},  {350, 9, 5, 19}, {1, 0, 2, 9},  {95, 2, 2, 9},
      {115, 2, 3, 11},  {250, 7, 4, 19},  {83, 1, 2, 9}, {84, 2, 2, 9},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(burnSeconds(c.g), c.burn) << c.g;
    EXPECT_EQ(chillSeconds(c.g), c.chill) << c.g;
    EXPECT_EQ(poisonSeconds(c.g), c.poison) << c.g;
  }
}

TEST(DamageRules, ShortFireDealsDamageButStoresNoBurn) {
  QmGwInfo a = attacker(1000);
  a.fireAdd = 0;
  QmGwInfo v = victim(0);
  // The amplifier is 100 + 0 - 51 = 49, and 300 x 49 / 100 = 147. That damage still counts, but
  // with a length of 0 it must not replace the stored fireAttack.
  v.fireDefend = 51;  // g = 49: no burn
  const ElementEffect fire = elementEffect(Element::fire, a, v, false);
  EXPECT_EQ(fire.amplifier, 49);
  EXPECT_EQ(fire.seconds, 0);
  EXPECT_EQ(fire.damage, 147);
  HitOutcome hit;
  hit.damage = 10;
  hit.effect(Element::fire) = fire;
  applyHit(hit, v, HpFloor::none);
  EXPECT_EQ(v.fireAttack, 30);  // unchanged
  EXPECT_EQ(v.curHp, 5000 - 10 - 147);
}

TEST(DamageRules, IceAndPoisonStoreTheirDamage) {
  const QmGwInfo a = attacker(1000);
  QmGwInfo v = victim(0);
  HitOutcome hit;
  hit.damage = 10;
  hit.effect(Element::ice) = elementEffect(Element::ice, a, v, false);
  hit.effect(Element::poison) = elementEffect(Element::poison, a, v, false);
  hit.effect(Element::thunder) = elementEffect(Element::thunder, a, v, false);
  // The plain hit alone would leave 90, so the floor at zero has nothing to do. The elements then
  // carry the total down to -810, and thunder's 500 is only subtracted, not checked as stored.
  v.curHp = 100;
  applyHit(hit, v, HpFloor::zero);
  EXPECT_EQ(v.bingAttack, 300);
  EXPECT_EQ(v.poisonAttack, 100);
  // Element damage has no floor, even for the player.
  EXPECT_EQ(v.curHp, 100 - 10 - 500 - 300 - 100);
}

TEST(DamageRules, HugeStatsSaturateInsteadOfWrapping) {
  QmGwInfo a = attacker(INT32_MAX);
  a.baojiHit = 100;
  a.baojiAttack = INT32_MAX;
  a.leiHit = 100;
  a.leiAdd = INT32_MAX;
  // Subtracting a hugely negative defence adds to the damage, so this pushes the sum past the
  // upper limit as well.
  QmGwInfo v = victim(INT32_MIN, true);
  v.leiDefend = INT32_MIN;
  // Only five points remain above the lowest value, so the loss has to stop at INT32_MIN and not
  // wrap round to a positive number.
  v.curHp = INT32_MIN + 5;
  Rolls r;
  r.values = {0, 0, 0};
  const HitOutcome hit = resolveHit(a, skill(INT32_MAX), v, r.fn());
  EXPECT_EQ(hit.damage, INT32_MAX);
  EXPECT_EQ(hit.effect(Element::thunder).amplifier, INT32_MAX);
  EXPECT_EQ(hit.effect(Element::thunder).damage, INT32_MAX);
  applyHit(hit, v, HpFloor::none);
  EXPECT_EQ(v.curHp, INT32_MIN);
}

TEST(DamageRules, SeededSourceGivesRepeatableHits) {
  QmGwInfo a = attacker(1000);
  a.baojiHit = 30;
  a.fireHit = 40;
  QmGwInfo v = victim(100);
  v.duoshanHit = 20;
  // Two sources with the same seed must stay in step through all 100 hits. As a dodge draws fewer
  // rolls than a landed hit, a single disagreement would also upset the hits after it.
  engine::RandomSource r1(99), r2(99);
  int landed = 0;
  for (int i = 0; i < 100; ++i) {
    const HitOutcome x = resolveHit(a, skill(150), v, r1);
    const HitOutcome y = resolveHit(a, skill(150), v, r2);
    EXPECT_EQ(x.dodged, y.dodged);
    EXPECT_EQ(x.critical, y.critical);
    EXPECT_EQ(x.damage, y.damage);
    EXPECT_EQ(x.effect(Element::fire).happened, y.effect(Element::fire).happened);
    if (!x.dodged) {
      ++landed;
      // The base is 1500, so a plain hit deals 1500 - 100 = 1400 and a critical 3000 - 100 = 2900.
      EXPECT_EQ(x.damage, x.critical ? 2900 : 1400);
    }
  }
  // Rolls 0 to 80 land, so about 81 hits in 100 are expected. The wide bounds only make sure that
  // both outcomes occurred.
  EXPECT_GT(landed, 50);
  EXPECT_LT(landed, 100);
}

}  // namespace
}  // namespace qmgame::combat
