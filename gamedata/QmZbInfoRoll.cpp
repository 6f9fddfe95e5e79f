// Rolling a fresh piece of equipment and its detail text.
#include <string>
#include <utility>

#include "engine/core/Guid.h"
#include "engine/core/Random.h"
#include "gamedata/QmZbInfo.h"
#include "gamedata/ZbStatRules.h"

namespace qmgame {

namespace {

// Pairs the text a player reads with the member it raises, so one drawn index settles both and the
// two cannot drift apart.
struct AffixKind {
  const char* label;
  int32_t QmZbInfoValue::*field;
};

// Numbered 1 to 22 as the roll draws them.
const AffixKind kAffixKinds[] = {
    {"生命增加", &QmZbInfoValue::hpAdd},
    {"攻击增加", &QmZbInfoValue::attackAdd},
    {"防御增加", &QmZbInfoValue::defendAdd},
    {"灵力增加", &QmZbInfoValue::mpAdd},
    {"毒机率增加", &QmZbInfoValue::poisonHit},
    {"毒强化增加", &QmZbInfoValue::poisonAdd},
    {"毒抗性增加", &QmZbInfoValue::poisonDefend},
    {"火机率增加", &QmZbInfoValue::fireHit},
    {"火强化增加", &QmZbInfoValue::fireAdd},
    {"火抗性增加", &QmZbInfoValue::fireDefend},
    {"冰机率增加", &QmZbInfoValue::bingHit},
    {"冰强化增加", &QmZbInfoValue::bingAdd},
    {"冰抗性增加", &QmZbInfoValue::bingDefend},
    {"雷机率增加", &QmZbInfoValue::leiHit},
    {"雷强化增加", &QmZbInfoValue::leiAdd},
    {"雷抗性增加", &QmZbInfoValue::leiDefend},
    {"暴击率增加", &QmZbInfoValue::baojiHit},
    {"暴击伤害增加", &QmZbInfoValue::baojiAttack},
    {"命中率增加", &QmZbInfoValue::mingzhongHit},
    {"躲闪率增加", &QmZbInfoValue::duoshanHit},
    {"每秒生命回复增加", &QmZbInfoValue::genHPAdd},
    {"每秒灵力回复增加", &QmZbInfoValue::genMPAdd},
};
// Taken from the table itself, so a row added above widens the draw without another edit.
constexpr int kAffixKindCount = sizeof(kAffixKinds) / sizeof(kAffixKinds[0]);

}  // namespace

void QmZbInfoValue::genData(int32_t min, int32_t max) { genData(min, max, engine::Random::Global()); }

// Kind and value are two separate draws, in that order. There is no row for xixue, so a roll
// leaves that field as it was.
void QmZbInfoValue::genData(int32_t min, int32_t max, engine::RandomSource& rng) {
  const int kind = rng.Range(1, kAffixKindCount + 1);
  const int low = min > 1 ? min : 1;
  const int high = max < 26 ? max : 10;
  const int value = rng.Range(low, high);
  const AffixKind& k = kAffixKinds[kind - 1];
  name = std::string(k.label) + std::to_string(value) + "%";
  // The other fields are not reset. Rolling the same object twice would keep the first kind's
  // number under the second kind's name, so start from a fresh affix.
  this->*k.field = value;
}

void QmZbInfo::init() { init(engine::Random::Global()); }

void QmZbInfo::init(engine::RandomSource& rng) {
  uid = engine::NewGuid();
  // A stat of 0 or less is passed over and uses up no random draw. An attack of 100 loses 1 to 19
  // and ends between 81 and 99. The cut is made in place, so another call lowers the stats again.
  for (int32_t* v : {&hp, &mp, &attack, &defend, &skillSpeed, &moveSpeed, &genHP, &genMP})
    if (*v > 0) *v -= zbrules::rollLowering(*v, rng);
}

void QmZbInfo::initBase() { initBase(engine::Random::Global()); }

void QmZbInfo::initBase(engine::RandomSource& rng) {
  init(rng);
  // Makes the list present even when levelType is 0 and no affix follows; applyWorn treats a
  // present list differently from a missing one. An earlier list is dropped.
  baseArray.emplace();
  for (int32_t i = 0; i < levelType; ++i) {
    QmZbInfoValue affix;
    // The upper bound is exclusive: grade 1 rolls 1 to 4 percent, grade 4 rolls 1 to 19. Draws are
    // independent, so a piece can carry the same kind twice.
    affix.genData(1, levelType * 5, rng);
    baseArray->push_back(std::move(affix));
  }
}

std::string QmZbInfo::getZbDataString(bool haveBase) const {
  std::string t = "装备名称：" + name + "\n";
  t += "装备等级：" + std::to_string(level) + "\n";
  t += "装备说明：" + detail + "\n";
  const std::pair<const char*, int32_t> stats[] = {
      {"生命：", hp},
      {"灵力：", mp},
      {"攻击：", attack},
      {"防御：", defend},
      {"额外冰伤害：", baseBingAttack},
      {"额外毒伤害：", baseDuAttack},
      {"额外雷伤害：", baseLeiAttack},
      {"额外火伤害：", baseFireAttack},
      {"每秒生命回复：", genHP},
      {"每秒灵力回复：", genMP},
      {"命中值：", mingzhongHit},
      {"躲闪值：", duoshanHit},
  };
  // The figure shown includes the forging bonus: attack 100 at level 5 prints 115. The stored stat
  // is unchanged.
  for (const auto& [label, v] : stats)
    if (v > 0) t += label + std::to_string(zbrules::withLevelBonus(level, v)) + "\n";
  if (haveBase && baseArray)
    for (const auto& affix : *baseArray) t += affix.name + "\n";
  return t;
}

}  // namespace qmgame
