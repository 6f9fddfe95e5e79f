/*
 * Works out stat points, gold checks and race changes on a character or beast sheet. Stats and
 * their gains are reached by the same kind number, 1 to 4, so loops can pair them. The checks
 * change nothing, and the apply functions trust that the matching check has passed. Only
 * applyRaceChange takes its gold itself; applyPointReset sees just the sheet, so paying is up to
 * its caller.
 */
#include "world/rules/CharacterRules.h"

#include "foundation/QmDeepCopyTool.h"
#include "gamedata/PlayerData.h"
#include "gamedata/QmGwInfo.h"

namespace qmgame::rules {

namespace {
constexpr const char* kGoldDamaged = "仙金数据损坏";

// Keeps the low 32 bits, so 2147483647 + 1 becomes -2147483648 instead of a signed overflow.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// Four points for each level after the first: level 1 gives 0, level 10 gives 36.
int32_t PointsForLevel(int32_t level) { return Wrap(4 * static_cast<int64_t>(level) - 4); }

// Overwrites the stats instead of adding, which drops all points spent before: a gain of 20 at
// level 10 gives 200.
void PlaceForLevel(QmGwInfo& sheet) {
  for (int kind = 1; kind <= 4; ++kind) *statOf(sheet, kind) = Wrap(static_cast<int64_t>(*gainOf(sheet, kind)) * sheet.level);
  sheet.allShuxing = PointsForLevel(sheet.level);
}
}  // namespace

int32_t* statOf(QmGwInfo& sheet, int kind) {
  switch (kind) {
    case 1: return &sheet.hp;
    case 2: return &sheet.mp;
    case 3: return &sheet.attack;
    case 4: return &sheet.defend;
    default: return nullptr;
  }
}

const int32_t* gainOf(const QmGwInfo& sheet, int kind) {
  switch (kind) {
    case 1: return &sheet.hpAdd;
    case 2: return &sheet.mpAdd;
    case 3: return &sheet.attackAdd;
    case 4: return &sheet.defendAdd;
    default: return nullptr;
  }
}

int64_t PointPlan::total() const {
  int64_t sum = 0;
  for (int32_t n : add) sum += n;
  return sum;
}

bool checkPoints(const QmGwInfo& sheet, const PointPlan& plan) {
  // Test each entry before the sum, or a negative one could hide an overspend in another.
  for (int32_t n : plan.add)
    if (n < 0 || n > kMaxPendingPoints) return false;
  return plan.total() <= sheet.allShuxing;
}

// Spending 3 points on a stat with gain 20 adds 60 to it and takes 3 from allShuxing.
void applyPoints(QmGwInfo& sheet, const PointPlan& plan) {
  for (int kind = 1; kind <= 4; ++kind) {
    int32_t* stat = statOf(sheet, kind);
    *stat = Wrap(*stat + static_cast<int64_t>(plan.add[kind - 1]) * *gainOf(sheet, kind));
  }
  sheet.allShuxing = Wrap(sheet.allShuxing - plan.total());
}

std::optional<int64_t> goldBalance(const PlayerData& pd) {
  // A balance that cannot be read becomes nullopt, which checkGold reports apart from too little
  // gold.
  try {
    return pd.getGongji();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

CharacterOutcome checkGold(const PlayerData& pd, int32_t price, const std::string& shortMsg) {
  const auto balance = goldBalance(pd);
  if (!balance) return {false, kGoldDamaged};
  if (*balance < price) return {false, shortMsg};
  return {true, ""};
}

CharacterOutcome checkPointReset(const PlayerData& pd) { return checkGold(pd, kPointResetPrice, "仙金不足"); }

void applyPointReset(QmGwInfo& sheet) { PlaceForLevel(sheet); }

CharacterOutcome checkReroll(const PlayerData& pd) { return checkGold(pd, kRerollPrice, "需要50仙金"); }

std::string raceName(int32_t race) {
  switch (race) {
    case 1: return "人族";
    case 2: return "灵族";
    case 3: return "魔族";
    default: return "";
  }
}

// The first failing test picks the message, so their order matters to the player; a success
// carries a message too.
CharacterOutcome checkRaceChange(const PlayerData& pd, int32_t race, const QmGwInfo* raceTemplate) {
  if (race == pd.xiuType) return {false, "相同种族"};
  if (pd.zhuanzhiCount <= 0) return {false, "转职次数已用完"};
  auto gold = checkGold(pd, kRaceChangePrice, "需要300仙金");
  if (!gold.ok) return gold;
  if (raceName(race).empty() || !raceTemplate || !pd.playerInfo) return {false, ""};
  return {true, "转职成功"};
}

void applyRaceChange(PlayerData& pd, int32_t race, const QmGwInfo& raceTemplate) {
  pd.zhuanzhiCount -= 1;
  pd.subGongji(kRaceChangePrice);
  pd.xiuType = race;
  pd.xiuName = raceName(race);
  auto sheet = QmDeepCopyTool::DeepClone(std::make_shared<QmGwInfo>(raceTemplate));
  if (pd.playerInfo) {
    // The levels must be copied before PlaceForLevel, which computes from sheet->level; otherwise
    // the template's level would count.
    sheet->level = pd.playerInfo->level;
    sheet->sLevel = pd.playerInfo->sLevel;
    sheet->zhuanShengLevel = pd.playerInfo->zhuanShengLevel;
    sheet->bLevel = pd.playerInfo->bLevel;
  }
  PlaceForLevel(*sheet);
  sheet->name = pd.name;
  sheet->setJinjieXiuWei();
  // Replaced only now, since the levels above are read from the old sheet.
  pd.playerInfo = std::move(sheet);
  if (race == 2) pd.linshouAttack = kRaceTwoBeastAttack;
}

}  // namespace qmgame::rules
