#pragma once
// What a monster's death pays, worked out without changing anything
// (resolveKill) and then written into the character (applyKill). The
// creature controller's death check shows it in this order: the drop's
// toast, the arena win, the tribulation, the spirit stones, then the
// cultivation, the target panel, one save and the monster's destruction.
//
//   rules::KillOutcome out = rules::resolveKill(facts, pd.get(), rules::gameCaps(), rng);
//   rules::applyKill(out, *pd, caps);
//
// Rules:
// - Drops: each entry of the drop list in order draws r in [0, 10000); the
//   first with r < getNum pays (BagGrants.h) and ends the roll, whatever its
//   kind (a kind with no table pays nothing). Toasts: "获得装备" + name or
//   "装备已满"; "获得技能" + name or "已有技能"; "获得丹药" / "获得物品" + name +
//   " x" + count; "获得灵兽" + name or "灵兽已满".
// - Arena ("昆仑竞技"): the fight is won when no other monster near by whose
//   name holds "玩家" (an opponent), differs from this one's and still has
//   1 hit point or more is left, and the fight was not won already. Big toast
//   "挑战成功".
// - Tribulation ("渡劫灵地", the monster "渡劫使者"): big toast "渡劫成功"; one
//   small rank up (SmallLevelUp.h) and the next threshold, or at big rank 18
//   or more cultivation filled to the threshold.
// - Spirit stones: level x 10 (a level below 1 counts as 1), toast "获得灵石" +
//   amount; a balance text that does not decipher pays none (and is kept).
// - Cultivation: level x the monster's xiuwei, in 64 bits.
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/QmGwInfo.h"
#include "world/rules/BagGrants.h"

namespace qmgame::rules {

inline constexpr const char* kArenaMap = "昆仑竞技";
inline constexpr const char* kTribulationMap = "渡劫灵地";
inline constexpr const char* kTribulationEnvoy = "渡劫使者";
inline constexpr const char* kArenaOpponentMark = "玩家";
inline constexpr const char* kArenaWonText = "挑战成功";
inline constexpr const char* kTribulationWonText = "渡劫成功";

struct DropOutcome {
  int entry = -1;  // index of the entry that paid; -1: none did
  BagGrant grant;
  GrantResult result = GrantResult::empty;
  std::string toast;  // "" shows nothing
};

DropOutcome rollDrops(const QmGwInfo& monster, const PlayerData& pd, const BagCaps& caps,
                      engine::RandomSource& rng);

// Another monster near the dead one on the arena map.
struct ArenaRival {
  std::string name;   // its table name
  int32_t curHp = 0;  // its combat hit points
  bool dead = false;  // its death already handled
};

// Whether the death of `monsterName` wins the arena fight.
bool arenaWin(const std::string& monsterName, const std::vector<ArenaRival>& rivals, bool alreadyWon);

struct KillFacts {
  const QmGwInfo* monster = nullptr;  // the combat record
  std::string mapName;                // the map row's mapName; "" without a row
  std::vector<ArenaRival> rivals;     // arena only
  bool arenaAlreadyWon = false;
};

enum class Tribulation { none, rankUp, fullBar };

struct KillOutcome {
  DropOutcome drop;
  bool arenaWin = false;
  Tribulation tribulation = Tribulation::none;
  int32_t stones = 0;
  bool stonesPaid = false;  // false without a character or with an unreadable balance
  int64_t xiuwei = 0;

  std::string stonesToast() const { return "获得灵石" + std::to_string(stones); }
};

// `pd` may be none (no current character): then nothing is dropped or paid
// but the cultivation.
KillOutcome resolveKill(const KillFacts& facts, const PlayerData* pd, const BagCaps& caps,
                        engine::RandomSource& rng);
// The drop into its bag, the tribulation's rank on the base record, the
// spirit stones.
void applyKill(const KillOutcome& out, PlayerData& pd, const BagCaps& caps);

}  // namespace qmgame::rules
