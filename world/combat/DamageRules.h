#pragma once
// The damage of one hit (a melee strike, a bolt, one pulse of an area skill)
// from the attacker's sheet, the skill and the victim's sheet.
//
// resolveHit works the whole hit out without changing anything; applyHit
// then writes it into the victim's sheet. The player's and the creatures'
// Damage operations wrap the two with their own numbers, badges, log lines
// and death checks.
//
// Order of the rolls, each a random integer in [0, 100): dodge, critical,
// element (one roll shared by the four elements). A dodged hit draws only
// the first and ends with no damage and no element effect.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "gamedata/QmGwInfo.h"
#include "gamedata/QmSkillInfo.h"

namespace engine {
class RandomSource;
}

namespace qmgame::combat {

inline constexpr const char* kDodgeText = "躲闪";      // shown over a victim that dodged
inline constexpr const char* kCriticalPrefix = "暴击-";
inline constexpr const char* kHitPrefix = "-";
inline constexpr const char* kThunderPrefix = "雷-";
inline constexpr const char* kFirePrefix = "火-";
inline constexpr const char* kIcePrefix = "冰-";      // a free text, "冰-" + damage
inline constexpr const char* kPoisonPrefix = "毒-";
inline constexpr int32_t kDamageFloor = 10;

// Tested in this order on every landed hit.
enum class Element { thunder = 0, fire = 1, ice = 2, poison = 3 };
inline constexpr std::array<Element, 4> kElementOrder = {Element::thunder, Element::fire,
                                                         Element::ice, Element::poison};

struct ElementEffect {
  bool happened = false;
  int32_t damage = 0;     // taken from the victim's hit points
  int32_t amplifier = 0;  // strength - resistance + 100, at least 1
  // Length in seconds of what the effect starts: thunder badge 1, burn
  // (0 when the fire starts no burn), chill, poison.
  int32_t seconds = 0;
};

struct HitOutcome {
  bool dodged = false;
  bool critical = false;
  int32_t baseDamage = 0;
  int32_t defence = 0;            // the victim's defence, with its buff
  int32_t damageBeforeFloor = 0;  // after the defence
  int32_t damage = 0;             // the main damage dealt
  std::array<ElementEffect, 4> elements{};  // by Element

  const ElementEffect& effect(Element e) const { return elements[static_cast<int>(e)]; }
  ElementEffect& effect(Element e) { return elements[static_cast<int>(e)]; }
};

// A random integer in [0, 100).
using Roll100 = std::function<int()>;

// attack * attackAdd / 100: the product first, in 64 bits, so a 150% skill
// deals 150% of the attack.
int32_t baseDamage(const QmGwInfo& attacker, const QmSkillInfo& skill);

// The hit misses when hit - dodge < roll, unless it is an area skill.
bool isDodged(const QmGwInfo& attacker, const QmSkillInfo& skill, const QmGwInfo& victim,
              int roll);

// base * baojiAttack / 100.
int32_t criticalDamage(int32_t base, int32_t baojiAttack);

// defend, plus a third of it under the defence buff.
int32_t defenceOf(const QmGwInfo& victim);

// The attacker's strength - the victim's resistance + 100, at least 1.
int32_t elementAmplifier(Element e, const QmGwInfo& attacker, const QmGwInfo& victim);

// The chance in percent: the skill's own plus the attacker's.
int32_t elementChance(Element e, const QmGwInfo& attacker, const QmSkillInfo& skill);

// The effect of one element that happened (damage, amplifier, length).
ElementEffect elementEffect(Element e, const QmGwInfo& attacker, const QmGwInfo& victim,
                            bool critical);

// Lengths from the amplifier g.
int32_t burnSeconds(int32_t g);    // nearest(g * 3 / 100) - 1 when that is 2 or more, else 0
int32_t chillSeconds(int32_t g);   // trunc(g / 100) + 2, at most 5
int32_t poisonSeconds(int32_t g);  // nearest(g * 10 / 100) kept in 10..20, minus 1

HitOutcome resolveHit(const QmGwInfo& attacker, const QmSkillInfo& skill, const QmGwInfo& victim,
                      const Roll100& roll);
HitOutcome resolveHit(const QmGwInfo& attacker, const QmSkillInfo& skill, const QmGwInfo& victim,
                      engine::RandomSource& rng);

enum class HpFloor {
  none,  // creatures: hit points may go below zero
  zero,  // the player: the main damage stops at zero (element damage does not)
};

// Writes a landed hit into the victim: hit points, and the per-second
// damages of a burn and a poison and the ice damage. A dodged hit changes
// nothing.
void applyHit(const HitOutcome& hit, QmGwInfo& victim, HpFloor floor);

// The player's log lines of a landed hit: "playerInfo.defend " + defend,
// "tDefend " + the buffed defence, "player damage " + the damage before the
// floor.
std::array<std::string, 3> playerDamageLogLines(const HitOutcome& hit, const QmGwInfo& victim);

}  // namespace qmgame::combat
