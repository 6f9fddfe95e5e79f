/*
 * Prepares, scales and repairs a fighter's stat sheet in place. The overloads without a random
 * source pass on the engine's global one, and the root roll itself works on a plain range
 * function. Initialising reads the stats and levels as they stand, so scaling a sheet before or
 * after it gives different gains and a different threshold.
 */
#include "gamedata/QmGwInfo.h"

#include "engine/core/Guid.h"
#include "engine/core/Random.h"
#include "gamedata/FightStatsCopy.h"
#include "gamedata/QmFightGwInfo.h"
#include "gamedata/StatMath.h"

namespace qmgame {

void QmGwInfo::initData() { initData(engine::Random::Global()); }

void QmGwInfo::initData(engine::RandomSource& rng) {
  uid = engine::NewGuid();
  hpAdd = hp;
  mpAdd = mp;
  attackAdd = attack;
  defendAdd = defend;
  setJinjieXiuWei();
  setRandomLingGeng(rng);
  useZhuangbeiArray.assign(kOwnSlots, nullptr);
}

void QmGwInfo::setJinjieXiuWei() {
  int64_t v = stat::mul64(level, level);
  // Level 12 with bLevel 2 and zhuanShengLevel 1 gives 144 * 2 * 1 * 10000 = 2880000.
  v = stat::mul64(v, bLevel);
  v = stat::mul64(v, zhuanShengLevel);
  jinjieXiuwei = stat::mul64(v, 10000);
}

void QmGwInfo::setRandomLingGeng() { setRandomLingGeng(engine::Random::Global()); }

void QmGwInfo::setRandomLingGeng(engine::RandomSource& rng) {
  setRandomLingGeng([&rng](int32_t lo, int32_t hi) { return rng.Range(lo, hi); });
}

void QmGwInfo::setRandomLingGeng(const IntRange& range) {
  for (int32_t pos = 1; pos <= 8; ++pos) *lingGenAt(pos) = 0;
  const int32_t a = range(1, 101);  // the amount is drawn before the place
  setLingGen(range(1, 9), a);
  // The first amount is 1 to 100, so at least 1 is left here. With 100 drawn, rest is 1, the six
  // draws below give 1 each, and the roots add up to 106.
  int32_t rest = 101 - a;
  for (int i = 0; i < 6; ++i) {
    // Once rest is used up the range is reversed and the draw gives its
    // lower bound, 1: the roots may then add up to a little over 101.
    const int32_t b = range(1, rest);
    setLingGen(range(1, 9), b);
    rest -= b;
  }
  // Seven roots are filled by now, each with at least 1, so the search from position 1 ends at the
  // one still empty.
  if (rest >= 1) setLingGen(1, rest);
}

int32_t* QmGwInfo::lingGenAt(int32_t pos) {
  switch (pos) {
    case 1: return &wxjing;
    case 2: return &wxmu;
    case 3: return &wxshui;
    case 4: return &wxhuo;
    case 5: return &wxtu;
    case 6: return &wxBing;
    case 7: return &wxDu;
    case 8: return &wxLei;
    default: return nullptr;
  }
}

void QmGwInfo::setLingGen(int32_t pos, int32_t count) {
  if (pos < 1 || pos > 8) return;
  for (int32_t step = 0; step < 8; ++step) {
    // The ring wraps: from pos 8 the next place tried is (7 + 1) % 8 + 1 = 1.
    int32_t* root = lingGenAt((pos - 1 + step) % 8 + 1);
    if (*root == 0) {
      *root = count;
      return;
    }
  }
}

void QmGwInfo::setGwLevel(int32_t levelPar) {
  const int64_t L = levelPar;
  // The row's own value is the factor, so a second call would multiply the scaled stats again.
  hp = stat::clamp32(int64_t{hp} * L * 20);
  mp = stat::clamp32(int64_t{mp} * L * 10);
  attack = stat::clamp32(int64_t{attack} * L * 3);
  defend = stat::clamp32(int64_t{defend} * L * 2);
  mingzhongHit = stat::clamp32(2 * L + 100);
  duoshanHit = levelPar;
  fireHit = levelPar / 2;
  level = levelPar;
  sLevel = levelPar % 10;
  // Level 25 gives bLevel 3 and sLevel 5.
  bLevel = levelPar / 10 + 1;
  xiuwei = stat::clamp32(int64_t{xiuwei} * L);
}

void QmGwInfo::setFightGwInfo(const QmFightGwInfo* item) {
  if (item) setFightGwInfo(*item);
}

void QmGwInfo::setFightGwInfo(const QmFightGwInfo& item) {
  name = item.xiuGwName;
  wqName = item.wqName;
  hp = item.hp;
  copySharedFightStats(*this, item);
  skillArray = item.skillArray;
  diaoLuoList.clear();  // an arena opponent drops nothing
}

void QmGwInfo::afterFieldsRead() {
  auto& slots = useZhuangbeiArray;
  if (slots.size() < kOwnSlots) slots.resize(kOwnSlots);
  std::vector<std::shared_ptr<QmZbInfo>> left;
  for (std::size_t i = kOwnSlots; i < slots.size(); ++i) {
    if (!slots[i]) continue;
    std::size_t free = 0;
    while (free < kOwnSlots && slots[free]) ++free;
    // Stored as A, none, C, D, E, the array becomes A, D, C, E.
    if (free < kOwnSlots) slots[free] = std::move(slots[i]);
    else left.push_back(std::move(slots[i]));
  }
  // Cuts off the emptied tail first, so the leftover pieces follow the third slot without gaps.
  slots.resize(kOwnSlots);
  slots.insert(slots.end(), left.begin(), left.end());
}

std::vector<std::shared_ptr<QmZbInfo>> QmGwInfo::extraOwnPieces() {
  std::vector<std::shared_ptr<QmZbInfo>> out;
  if (useZhuangbeiArray.size() > kOwnSlots) {
    out.assign(useZhuangbeiArray.begin() + kOwnSlots, useZhuangbeiArray.end());
    useZhuangbeiArray.resize(kOwnSlots);
  }
  return out;
}

}  // namespace qmgame
