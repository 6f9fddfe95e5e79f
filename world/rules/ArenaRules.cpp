/*
 * Compares positions and finds list entries, turning a won fight into indexes that hold only while
 * the caller leaves the list's order alone.
 */
#include "world/rules/ArenaRules.h"

namespace qmgame::rules {

bool challengeAllowed(int32_t rowPos, int32_t renFightPos) { return rowPos < renFightPos; }

int indexOfPosition(const FightList& list, int32_t pos) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && list[i]->playerPos == pos) return static_cast<int>(i);
  return -1;
}

ArenaWin arenaWin(const FightList& list, int32_t renFightPos, const QmFightAllInfo& challenged, bool inProgress,
                  const std::string& phoneId) {
  ArenaWin w;
  const int32_t p = challenged.playerPos;
  if (!inProgress) {
    w.refusal = "arena win ignored: no challenge in progress";
    return w;
  }
  if (p < 1 || p > 10 || challenged.objId.empty()) {
    w.refusal = "arena win ignored: the challenged position " + std::to_string(p) + " is not on the store";
    return w;
  }
  w.book = true;
  w.newPos = p;
  // When position 8 beats 5, oldIndex is the entry at 8 and newIndex the one at 5; winning at
  // one's own position leaves oldIndex at -1, so no entry gets both changes.
  if (renFightPos >= 1 && renFightPos <= 10 && renFightPos != p && !phoneId.empty()) {
    const int old = indexOfPosition(list, renFightPos);
    if (old >= 0 && list[old]->phoneId == phoneId) w.oldIndex = old;
  }
  w.newIndex = indexOfPosition(list, p);
  return w;
}

// Leaves playerPos as it is, so indexOfPosition still finds the entry.
void makeComputerPosition(QmFightAllInfo& entry) {
  entry.playerGwInfo = nullptr;
  entry.lsGwInfo = nullptr;
  entry.phoneId = kComputerPhoneId;
  entry.playerName = kComputerName;
}

}  // namespace qmgame::rules
