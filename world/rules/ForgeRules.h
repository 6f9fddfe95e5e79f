#pragma once
// Forging one piece of the equipment bag up one level, 0 to 10, for
// 1000 x 2^level spirit stones and 2^level cold iron ("寒铁", the first such
// entry of the item bag). Checked first (nothing changes), then applied; the
// forging panel writes the refusal into its message line, saves once after a
// success and refreshes.
//
//   const auto cost = rules::forgeCost(piece->level);        // shown on the panel
//   const auto out = rules::checkForge(*pd, piece, cost);
//   if (out.ok) { rules::applyForge(*pd, piece, out); save(); }
//
// Rules:
// - The cost of the level shown (a damaged level is clamped to 0-10, so it
//   never costs nothing nor overflows): level 0 1000 and 1, level 9 512000
//   and 512; at level 10 it shows 1024000 and 1024, never charged.
// - In this order, the first failing gives the message: the piece must
//   still be in the bag, the very record ("装备不在背包中"); the balance must be
//   readable ("灵石数据损坏"; the stored text is kept); spirit stones below the
//   cost ("灵石不足"; equal is enough); no cold iron or fewer than the cost
//   ("寒铁不足"); the level 10 or more ("已是最大等级"). The costs come before
//   the level, so a piece at level 10 shows a cost refusal unless the
//   character could pay.
// - Counts and balances are compared in 64 bits.
// - Applied: the stones paid, the cold iron taken (its entry removed at 0),
//   the level + 1 (from the clamped level: a damaged -5 becomes 1).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "gamedata/QmZbInfo.h"

namespace qmgame {
class PlayerData;
}

namespace qmgame::rules {

inline constexpr int32_t kForgeMaxLevel = 10;
inline constexpr const char* kColdIron = "寒铁";

struct ForgeCost {
  uint32_t lingshi = 0;  // spirit stones
  uint32_t hantie = 0;   // cold iron
};

ForgeCost forgeCost(int32_t level);
// "消耗" + stones + "灵石" + iron + "寒铁".
std::string costLine(const ForgeCost& cost);
// The count of the first "寒铁" of the item bag, 0 with none.
int32_t coldIronStock(const PlayerData& pd);

struct ForgeOutcome {
  bool ok = false;
  std::string msg;          // the refusal for the message line
  std::size_t ironIndex = 0;
  ForgeCost cost;
};

ForgeOutcome checkForge(const PlayerData& pd, const std::shared_ptr<QmZbInfo>& piece, const ForgeCost& cost);
void applyForge(PlayerData& pd, QmZbInfo& piece, const ForgeOutcome& out);

}  // namespace qmgame::rules
