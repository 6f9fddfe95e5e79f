/*
 * Raises a stat sheet in place by what a fighter wears, and prints sheets as text. applyWorn goes
 * over the slots once, adding the forged stats straight to the sheet and collecting the affixes in
 * an AffixSum that is applied after the loop, so the percent raises act on the sheet's own stats
 * plus those of all counted pieces. Changes accumulate: a second call with the same slots adds
 * everything again, so a caller has to start from a fresh copy. The text functions only read the
 * sheet.
 */
#include "gamedata/ZbApply.h"

#include <algorithm>

#include "gamedata/QmGwInfo.h"
#include "gamedata/QmZbInfo.h"
#include "gamedata/StatMath.h"
#include "gamedata/ZbStatRules.h"

namespace qmgame::zbapply {

using stat::add;
using zbrules::percentOf;
using zbrules::withLevelBonus;

namespace {

// Each stat gets its own forging bonus, truncated before it is added, so a small stat may gain
// nothing. At level 4 the bonus is 4 * 5 / 2 = 10 percent: 250 counts as 275, while 9 stays 9
// because 0.9 truncates to 0.
void addPiece(QmGwInfo& s, const QmZbInfo& p) {
  const int32_t l = p.level;
  auto count = [l](int32_t& stat, int32_t v) { stat = add(stat, withLevelBonus(l, v)); };
  count(s.hp, p.hp);
  count(s.defend, p.defend);
  count(s.mp, p.mp);
  count(s.attack, p.attack);
  count(s.genHp, p.genHP);
  count(s.genMp, p.genMP);
  count(s.mingzhongHit, p.mingzhongHit);
  count(s.duoshanHit, p.duoshanHit);
  count(s.baseLeiAttack, p.baseLeiAttack);
  count(s.baseFireAttack, p.baseFireAttack);
  count(s.baseBingAttack, p.baseBingAttack);
  count(s.baseDuAttack, p.baseDuAttack);
}

// Sums of the affix fields, kept in 64 bits so that tampered values cannot
// overflow the accumulator.
struct AffixSum {
  int64_t hpAdd = 0, mpAdd = 0, attackAdd = 0, defendAdd = 0, genHPAdd = 0, genMPAdd = 0;
  int64_t poisonHit = 0, poisonAdd = 0, poisonDefend = 0;
  int64_t fireHit = 0, fireAdd = 0, fireDefend = 0;
  int64_t bingHit = 0, bingAdd = 0, bingDefend = 0;
  int64_t leiHit = 0, leiAdd = 0, leiDefend = 0;
  int64_t baojiHit = 0, baojiAttack = 0, mingzhongHit = 0, duoshanHit = 0, xixue = 0;

  // Only collects: a new affix field needs a line here and another in applyWorn before it has any
  // effect.
  void add(const QmZbInfoValue& a) {
    hpAdd += a.hpAdd;
    mpAdd += a.mpAdd;
    attackAdd += a.attackAdd;
    defendAdd += a.defendAdd;
    genHPAdd += a.genHPAdd;
    genMPAdd += a.genMPAdd;
    poisonHit += a.poisonHit;
    poisonAdd += a.poisonAdd;
    poisonDefend += a.poisonDefend;
    fireHit += a.fireHit;
    fireAdd += a.fireAdd;
    fireDefend += a.fireDefend;
    bingHit += a.bingHit;
    bingAdd += a.bingAdd;
    bingDefend += a.bingDefend;
    leiHit += a.leiHit;
    leiAdd += a.leiAdd;
    leiDefend += a.leiDefend;
    baojiHit += a.baojiHit;
    baojiAttack += a.baojiAttack;
    mingzhongHit += a.mingzhongHit;
    duoshanHit += a.duoshanHit;
    xixue += a.xixue;
  }
};

}  // namespace

void applyWorn(QmGwInfo& s, const std::vector<std::shared_ptr<QmZbInfo>>& slots, std::size_t slotCount,
               Unrolled unrolled) {
  AffixSum a;
  const std::size_t n = std::min(slots.size(), slotCount);
  for (std::size_t i = 0; i < n; ++i) {
    const QmZbInfo* p = slots[i].get();
    if (!p) continue;
    // Only a null list counts as unrolled. A list that exists but is empty lets the piece add its
    // stats even under Unrolled::skip.
    if (!p->baseArray && unrolled == Unrolled::skip) continue;
    addPiece(s, *p);
    if (!p->baseArray) continue;
    const auto& list = *p->baseArray;
    // The piece's stats are already on the sheet here, so a list of five or more loses all its
    // affixes, not just the surplus, while the piece itself still counts.
    if (list.empty() || list.size() > 4) continue;
    for (const QmZbInfoValue& v : list) a.add(v);
  }

  // The 100 stands for the stat itself: hp 200 with 15 from affixes and 10 from wxmu becomes 200 *
  // 125 / 100 = 250. The percents are summed before the one multiplication, so they neither
  // compound nor depend on slot order.
  s.hp = percentOf(s.hp, a.hpAdd + s.wxmu + 100);
  s.defend = percentOf(s.defend, s.wxtu + a.defendAdd + 100);
  s.attack = percentOf(s.attack, s.wxjing + a.attackAdd + 100);
  s.mp = percentOf(s.mp, s.wxshui + a.mpAdd + 100);
  s.genHp = percentOf(s.genHp, a.genHPAdd + 100);
  s.genMp = percentOf(s.genMp, a.genMPAdd + 100);

  // Adds plain points, not percent: 5 and 3 give 8. The sum is made in 64 bits and clamped once,
  // so it stops at the 32-bit limit instead of wrapping.
  auto plus = [](int32_t& stat, int64_t v) { stat = add(stat, v); };
  plus(s.poisonHit, a.poisonHit);
  plus(s.poisonAdd, a.poisonAdd + s.wxDu);
  plus(s.poisonDefend, a.poisonDefend);
  plus(s.fireHit, a.fireHit);
  plus(s.fireAdd, a.fireAdd + s.wxhuo);
  plus(s.fireDefend, a.fireDefend);
  plus(s.bingHit, a.bingHit);
  plus(s.bingAdd, a.bingAdd + s.wxBing);
  plus(s.bingDefend, a.bingDefend);
  plus(s.leiHit, a.leiHit);
  plus(s.leiAdd, a.leiAdd + s.wxLei);
  plus(s.leiDefend, a.leiDefend);
  plus(s.baojiAttack, a.baojiAttack);
  plus(s.baojiHit, a.baojiHit);
  plus(s.mingzhongHit, a.mingzhongHit);
  plus(s.duoshanHit, a.duoshanHit);
  plus(s.xixue, a.xixue);
}

// Each call multiplies the current values again: hp 300 at 150 percent becomes 450, and a second
// call makes it 675. The regeneration stats are not scaled.
void scaleBeast(QmGwInfo& s, int32_t ownerRaceId, int32_t percent) {
  if (ownerRaceId != 2 || s.gwType != GwType::lingshou) return;
  s.hp = percentOf(s.hp, percent);
  s.mp = percentOf(s.mp, percent);
  s.attack = percentOf(s.attack, percent);
  s.defend = percentOf(s.defend, percent);
}

namespace {
std::string num(int32_t v) { return std::to_string(v); }
}  // namespace

std::string combatLines(const QmGwInfo& s) {
  std::string t;
  t += "毒机率：" + num(s.poisonHit) + " 毒强化：" + num(s.poisonAdd) + " 毒抗性：" + num(s.poisonDefend) + "\n";
  t += "火机率：" + num(s.fireHit) + " 火强化：" + num(s.fireAdd) + " 火抗性：" + num(s.fireDefend) + "\n";
  t += "雷机率：" + num(s.leiHit) + " 雷强化：" + num(s.leiAdd) + " 雷抗性：" + num(s.leiDefend) + "\n";
  t += "冰机率：" + num(s.bingHit) + " 冰强化：" + num(s.bingAdd) + " 冰抗性：" + num(s.bingDefend) + "\n";
  t += "命中率：" + num(s.mingzhongHit) + " 躲闪率：" + num(s.duoshanHit) + "\n";
  t += "暴击率：" + num(s.baojiHit) + " 暴击伤害：" + num(s.baojiAttack) + "\n";
  return t;
}

std::string detailText(const QmGwInfo& s) {
  std::string t;
  t += "生命：" + num(s.hp) + "  灵力：" + num(s.mp) + "\n";
  t += "攻击：" + num(s.attack) + "  防御：" + num(s.defend) + "\n";
  t += "生命回复：" + num(s.genHp) + "  灵力回复：" + num(s.genMp) + "\n";
  t += combatLines(s);
  return t;
}

// Runs the element stats on across lines of two values, so combatLines, with three to a line,
// cannot be reused; a new combat stat has to be added in both places.
std::string equipmentBagText(const QmGwInfo& s) {
  std::string t;
  t += "生命：" + num(s.hp) + "\n";
  t += "灵力：" + num(s.mp) + "\n";
  t += "攻击：" + num(s.attack) + "\n";
  t += "防御：" + num(s.defend) + "\n";
  t += "生命回复：" + num(s.genHp) + "\n";
  t += "灵力回复：" + num(s.genMp) + "\n";
  t += "毒机率：" + num(s.poisonHit) + " 毒强化：" + num(s.poisonAdd) + "\n";
  t += "毒抗性：" + num(s.poisonDefend) + " 火机率：" + num(s.fireHit) + "\n";
  t += "火强化：" + num(s.fireAdd) + " 火抗性：" + num(s.fireDefend) + "\n";
  t += "雷机率：" + num(s.leiHit) + " 雷强化：" + num(s.leiAdd) + "\n";
  t += "雷抗性：" + num(s.leiDefend) + " 冰机率：" + num(s.bingHit) + "\n";
  t += "冰强化：" + num(s.bingAdd) + " 冰抗性：" + num(s.bingDefend) + "\n";
  t += "命中率：" + num(s.mingzhongHit) + " 躲闪率：" + num(s.duoshanHit) + "\n";
  t += "暴击率：" + num(s.baojiHit) + " 暴击伤害：" + num(s.baojiAttack) + "\n";
  return t;
}

}  // namespace qmgame::zbapply
