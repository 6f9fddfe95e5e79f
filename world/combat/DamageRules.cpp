/*
 * Works out one hit between two combat records and writes the result to the victim. resolveHit
 * only computes: it rolls for a dodge, then for a critical, subtracts defence, and rolls once for
 * the elements, collecting everything in a HitOutcome. applyHit then takes that outcome and
 * changes the victim's record, so the two must be called in that order. The small functions before
 * them each hold one formula and keep no state.
 */
#include "world/combat/DamageRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "gamedata/StatMath.h"

namespace qmgame::combat {

namespace {

// Member pointers let one set of formulas serve all four elements; each row names the record
// fields that element reads.
struct ElementFields {
  int32_t factor;  // percent of the attack
  int32_t QmGwInfo::*flat;
  int32_t QmGwInfo::*strength;
  int32_t QmGwInfo::*resistance;
  int32_t QmGwInfo::*chance;
  int32_t QmSkillInfo::*skillChance;
};

const ElementFields& fieldsOf(Element e) {
  static const ElementFields table[4] = {
      {50, &QmGwInfo::baseLeiAttack, &QmGwInfo::leiAdd, &QmGwInfo::leiDefend, &QmGwInfo::leiHit,
       &QmSkillInfo::leiHit},
      {30, &QmGwInfo::baseFireAttack, &QmGwInfo::fireAdd, &QmGwInfo::fireDefend,
       &QmGwInfo::fireHit, &QmSkillInfo::fireHit},
      {30, &QmGwInfo::baseBingAttack, &QmGwInfo::bingAdd, &QmGwInfo::bingDefend,
       &QmGwInfo::bingHit, &QmSkillInfo::bingHit},
      {10, &QmGwInfo::baseDuAttack, &QmGwInfo::poisonAdd, &QmGwInfo::poisonDefend,
       &QmGwInfo::poisonHit, &QmSkillInfo::poisonHit},
  };
  // The enum's numeric value is the row index, so the rows must stay in the order of Element's
  // values.
  return table[static_cast<int>(e)];
}

}  // namespace

int32_t baseDamage(const QmGwInfo& attacker, const QmSkillInfo& skill) {
  return stat::mulDiv(attacker.attack, skill.attackAdd, 100);
}

bool isDodged(const QmGwInfo& attacker, const QmSkillInfo& skill, const QmGwInfo& victim,
              int roll) {
  if (skill.skillType == QmSkillType::range) return false;  // area skills never miss
  // Widened to 64 bits so the subtraction cannot overflow. With a hit value of 90 against a dodge
  // value of 20, rolls above 70 miss.
  return int64_t{attacker.mingzhongHit} - victim.duoshanHit < roll;
}

int32_t criticalDamage(int32_t base, int32_t baojiAttack) {
  return stat::mulDiv(base, baojiAttack, 100);
}

int32_t defenceOf(const QmGwInfo& victim) {
  const int32_t d = victim.defend;
  // The bonus is a third in whole numbers: 100 becomes 133.
  return victim.isAddDefend == 1 ? stat::add(d, d / 3) : d;
}

int32_t elementAmplifier(Element e, const QmGwInfo& attacker, const QmGwInfo& victim) {
  const ElementFields& f = fieldsOf(e);
  // A percentage around 100: strength 40 against resistance 20 gives 120. The minimum of 1 keeps
  // strong resistance from turning the damage negative.
  const int32_t g = stat::clamp32(int64_t{attacker.*f.strength} - victim.*f.resistance + 100);
  return std::max(g, 1);
}

int32_t elementChance(Element e, const QmGwInfo& attacker, const QmSkillInfo& skill) {
  const ElementFields& f = fieldsOf(e);
  return stat::add(skill.*f.skillChance, attacker.*f.chance);
}

// An amplifier of 100 gives 3 and so 2 seconds; 40 gives 1.2, rounded to 1, which means no burn.
int32_t burnSeconds(int32_t g) {
  const int32_t n = stat::nearestInt(static_cast<float>(g) * 3.0f / 100.0f);
  return n >= 2 ? n - 1 : 0;
}

// An amplifier of 100 gives 3 seconds and 250 gives 4; from 300 on it stays at 5.
int32_t chillSeconds(int32_t g) {
  const int32_t m = stat::add(stat::truncToInt(static_cast<float>(g) / 100.0f), 2);
  return std::min(m, 5);
}

// The result lies between 9 and 19 seconds: 100 gives 9 and 150 gives 14.
int32_t poisonSeconds(int32_t g) {
  const int32_t p = stat::nearestInt(static_cast<float>(g) * 10.0f / 100.0f);
  return std::clamp(p, 10, 20) - 1;
}

// Defence plays no part here, only the amplifier. Fire with attack 200 and a flat 20 gives 60 + 20
// = 80; a critical at 150 percent makes it 120, and an amplifier of 120 makes it 144.
ElementEffect elementEffect(Element e, const QmGwInfo& attacker, const QmGwInfo& victim,
                            bool critical) {
  const ElementFields& fields = fieldsOf(e);
  float f = static_cast<float>(attacker.attack) * static_cast<float>(fields.factor) / 100.0f +
            static_cast<float>(attacker.*fields.flat);
  if (critical) f = f * static_cast<float>(attacker.baojiAttack) / 100.0f;
  ElementEffect out;
  out.happened = true;
  out.amplifier = elementAmplifier(e, attacker, victim);
  out.damage = stat::truncToInt(f * static_cast<float>(out.amplifier) / 100.0f);
  switch (e) {
    case Element::thunder: out.seconds = 1; break;
    case Element::fire: out.seconds = burnSeconds(out.amplifier); break;
    case Element::ice: out.seconds = chillSeconds(out.amplifier); break;
    case Element::poison: out.seconds = poisonSeconds(out.amplifier); break;
  }
  return out;
}

HitOutcome resolveHit(const QmGwInfo& attacker, const QmSkillInfo& skill, const QmGwInfo& victim,
                      const Roll100& roll) {
  HitOutcome hit;
  hit.baseDamage = baseDamage(attacker, skill);
  // The roll is drawn even for area skills, which ignore it, so the critical roll is the second
  // one for every skill type. A dodge ends the hit after one roll.
  if (isDodged(attacker, skill, victim, roll())) {
    hit.dodged = true;
    return hit;
  }
  hit.critical = roll() < attacker.baojiHit;
  const int32_t dealt =
      hit.critical ? criticalDamage(hit.baseDamage, attacker.baojiAttack) : hit.baseDamage;
  hit.defence = defenceOf(victim);
  hit.damageBeforeFloor = stat::sub(dealt, hit.defence);
  hit.damage = std::max(hit.damageBeforeFloor, kDamageFloor);
  // One roll is shared by the elements, so they are not independent: with chances of 30 and 10, a
  // roll of 5 triggers both and a roll of 20 only the first.
  const int r3 = roll();
  for (Element e : kElementOrder) {
    if (r3 < elementChance(e, attacker, skill))
      hit.effect(e) = elementEffect(e, attacker, victim, hit.critical);
  }
  return hit;
}

HitOutcome resolveHit(const QmGwInfo& attacker, const QmSkillInfo& skill, const QmGwInfo& victim,
                      engine::RandomSource& rng) {
  return resolveHit(attacker, skill, victim, [&rng] { return rng.Range(0, 100); });
}

void applyHit(const HitOutcome& hit, QmGwInfo& victim, HpFloor floor) {
  if (hit.dodged) return;
  victim.curHp = stat::sub(victim.curHp, hit.damage);
  if (floor == HpFloor::zero) victim.curHp = std::max(victim.curHp, 0);
  for (Element e : kElementOrder) {
    const ElementEffect& fx = hit.effect(e);
    // An element that did not trigger leaves the amount stored by an earlier hit unchanged.
    if (!fx.happened) continue;
    victim.curHp = stat::sub(victim.curHp, fx.damage);
    switch (e) {
      case Element::thunder: break;
      case Element::fire:
        if (fx.seconds > 0) victim.fireAttack = fx.damage;  // only a burn stores it
        break;
      case Element::ice: victim.bingAttack = fx.damage; break;
      case Element::poison: victim.poisonAttack = fx.damage; break;
    }
  }
}

// Reports the damage before the floor, so the last line can show a negative number when defence
// exceeds the blow.
std::array<std::string, 3> playerDamageLogLines(const HitOutcome& hit, const QmGwInfo& victim) {
  return {"playerInfo.defend " + std::to_string(victim.defend),
          "tDefend " + std::to_string(hit.defence),
          "player damage " + std::to_string(hit.damageBeforeFloor)};
}

}  // namespace qmgame::combat
