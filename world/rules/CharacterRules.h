#pragma once
// Attribute points, their reset, the spirit-root re-roll and the race change
// of a character (the points and the reset serve the spirit beasts' sheets
// as well). Each step is checked first (nothing changes), then paid, then
// applied; the panels show the refusal, save once after a success and
// rebuild the live combat record where the step asks for it.
//
//   rules::PointPlan plan;  plan.add[0] = 2;             // two points on hit points
//   if (rules::checkPoints(*sheet, plan)) rules::applyPoints(*sheet, plan);
//   const auto out = rules::checkRaceChange(*pd, 2, template.get());
//   if (out.ok) rules::applyRaceChange(*pd, 2, *template);
//
// Rules:
// - Stat kinds 1 hit points, 2 mana, 3 attack, 4 defence; a point raises the
//   stat by the sheet's gain of that kind (hpAdd ...). Any other kind names
//   no stat.
// - Points: each pending count lies in 0 to 999 and all of them together are
//   no more than the stored allShuxing. Applied, the stored allShuxing loses
//   exactly the points placed, so points granted while the plan was being
//   made (a level-up mid-panel) are kept. Stats wrap as 32-bit integers.
// - Reset: every stat = its gain x level, allShuxing = 4 x level - 4.
// - Prices in immortal gold: reset 100 ("仙金不足"), re-roll 50 ("需要50仙金"),
//   race change 300 ("需要300仙金"); equal is enough; an unreadable balance
//   refuses with "仙金数据损坏" and keeps the stored text.
// - Race change, in this order: the same race ("相同种族"); no changes left
//   ("转职次数已用完"); the balance; a race outside 1 to 3 or without its
//   template refuses silently (before anything is paid). Applied: one change
//   and 300 gold taken, xiuType and xiuName ("人族", "灵族", "魔族") set, and a
//   new sheet from the template that keeps level, sLevel, bLevel and
//   zhuanShengLevel, with the stats placed anew from 4 x level - 4 points,
//   the character's name and the cultivation threshold of the level kept.
//   Race 2 raises linshouAttack to 120; the others leave it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qmgame {
class PlayerData;
struct QmGwInfo;
}  // namespace qmgame

namespace qmgame::rules {

inline constexpr int32_t kPointResetPrice = 100;
inline constexpr int32_t kRerollPrice = 50;
inline constexpr int32_t kRaceChangePrice = 300;
inline constexpr int32_t kMaxPendingPoints = 999;
inline constexpr int32_t kRaceTwoBeastAttack = 120;

struct CharacterOutcome {
  bool ok = false;
  std::string msg;  // "" shows nothing
};

// The stat and the gain of kind 1-4, nullptr for another kind.
int32_t* statOf(QmGwInfo& sheet, int kind);
const int32_t* gainOf(const QmGwInfo& sheet, int kind);

// Points pending on hit points, mana, attack and defence (kinds 1-4).
struct PointPlan {
  std::array<int32_t, 4> add{};
  int64_t total() const;
};

bool checkPoints(const QmGwInfo& sheet, const PointPlan& plan);
void applyPoints(QmGwInfo& sheet, const PointPlan& plan);

// The immortal-gold balance, none when its text does not decipher.
std::optional<int64_t> goldBalance(const PlayerData& pd);
// Enough gold for `price`, else `shortMsg` (or the damage text).
CharacterOutcome checkGold(const PlayerData& pd, int32_t price, const std::string& shortMsg);

CharacterOutcome checkPointReset(const PlayerData& pd);
void applyPointReset(QmGwInfo& sheet);  // the stats and points only; the caller pays

CharacterOutcome checkReroll(const PlayerData& pd);

std::string raceName(int32_t race);  // "" outside 1 to 3
CharacterOutcome checkRaceChange(const PlayerData& pd, int32_t race, const QmGwInfo* raceTemplate);
void applyRaceChange(PlayerData& pd, int32_t race, const QmGwInfo& raceTemplate);

}  // namespace qmgame::rules
