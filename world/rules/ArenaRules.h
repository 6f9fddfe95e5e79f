#pragma once
// The arena ranking's rules: who may challenge which position, and what a
// won challenge changes in the held ranking, worked out without changing
// anything (the arena panel applies and uploads it).
//
//   if (!rules::challengeAllowed(row->playerPos, pd.renFightPos)) toast(rules::kChallengeRefused);
//   rules::ArenaWin w = rules::arenaWin(list, pd.renFightPos, *g.curPlayerFightInfo, inProgress, pd.phoneId);
//
// Rules:
// - A position may be challenged only when it is above (smaller than) the
//   character's own; 10000 (no position) may challenge all ten.
// - A win is booked only while a challenge is in progress, and only for a
//   challenged entry at a position 1 to 10 with an object id; anything else
//   (a second death in the same fight, "mapKunlun" reached without a
//   challenge) books nothing and says why.
// - The old position (1 to 10) becomes a computer position only where the
//   held entry there still carries the character's own phoneId: a position
//   taken by someone else meanwhile is never erased.
// - The new entry replaces the first entry of the list at the won position
//   (none held there: it is not written into the list, but still uploaded).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/QmFightAllInfo.h"

namespace qmgame::rules {

inline constexpr const char* kChallengeRefused = "只能挑战前面";
inline constexpr const char* kComputerName = "电脑";
inline constexpr const char* kComputerPhoneId = "0";
inline constexpr int32_t kNoArenaPosition = 10000;

using FightList = std::vector<std::shared_ptr<QmFightAllInfo>>;

bool challengeAllowed(int32_t rowPos, int32_t renFightPos);

// The index of the first entry of the list at position `pos`, or -1.
int indexOfPosition(const FightList& list, int32_t pos);

struct ArenaWin {
  bool book = false;
  std::string refusal;  // why nothing is booked (a log line)
  int oldIndex = -1;    // the entry that becomes a computer position, or -1
  int newIndex = -1;    // the entry the new one replaces, or -1
  int32_t newPos = 0;
};

ArenaWin arenaWin(const FightList& list, int32_t renFightPos, const QmFightAllInfo& challenged, bool inProgress,
                  const std::string& phoneId);

// Turns an entry into a computer position in place.
void makeComputerPosition(QmFightAllInfo& entry);

}  // namespace qmgame::rules
