#pragma once
// The panels a creature feeds that live above the creature AI: the spirit
// beast's panel and the arena panel. The interface panels implement them and
// are found with engine::FindObjectOfType<I>(); a missing panel is skipped.
// (The target-monster panel is the world's TargetPanel.)
//
//   if (auto* p = engine::FindObjectOfType<BeastPanel>()) p->showGwInfo(record);
#include "gamedata/QmGwInfo.h"

namespace qmgame {

// The deployed spirit beast's bars.
class BeastPanel {
 public:
  virtual ~BeastPanel() = default;
  virtual void showGwInfo(const QmGwInfo& record) = 0;
  virtual void hideGwInfo() = 0;
};

// The arena: a won fight updates and uploads the ranking.
class ArenaPanel {
 public:
  virtual ~ArenaPanel() = default;
  virtual void updataFightInfo() = 0;
};

}  // namespace qmgame
