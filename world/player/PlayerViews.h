#pragma once
// The views the player controller talks to. Each is implemented by one panel
// of the HUD or by the badge component over the player, and found once the
// first map has loaded: the panels with engine::FindObjectOfType<I>(), the
// badges on the player object or its children. A view that is missing is
// skipped (the message is dropped, nothing fails).
//
//   if (auto* panel = engine::FindObjectOfType<PlayerStatusPanel>())
//     panel->showState(PlayerStatusPanel::kPoison, 9);
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "gamedata/QmGwInfo.h"

namespace qmgame {

class CreatureMinds;

// The player's status panel: hit-point and mana bars, cultivation bar and
// the eight status icons. The panel remembers the record last shown and sets
// and clears the status flags on it (a status runs for its seconds).
class PlayerStatusPanel {
 public:
  // Status types of showState.
  static constexpr int kAttackUp = 1, kDefenceUp = 2, kHpRegen = 3, kMpRegen = 4, kPoison = 5, kFire = 6,
                       kIce = 7, kThunder = 8;
  virtual ~PlayerStatusPanel() = default;
  virtual void showPlayerInfo(const std::shared_ptr<QmGwInfo>& record) = 0;
  virtual void setCurXw(int64_t current, int64_t threshold) = 0;
  virtual void showState(int type, float seconds) = 0;
  virtual void hideAllState() = 0;
};

// The target panel: the monster the player fights. showGwInfo shows the
// monster's live record; `monster` may be none (then nothing is shown).
class TargetPanel {
 public:
  virtual ~TargetPanel() = default;
  virtual void showGwInfo(engine::Ref<CreatureMinds> monster) = 0;
  virtual void hideGwInfo() = 0;
};

// The badges over the player's head (element effects, level-up, meditation).
class PlayerBadges {
 public:
  virtual ~PlayerBadges() = default;
  virtual void showBing(float seconds) = 0;
  virtual void showFire(float seconds) = 0;
  virtual void showDu(float seconds) = 0;
  virtual void showLei(float seconds) = 0;
  virtual void showLevelUp() = 0;
  virtual void showDaZuo() = 0;
  virtual void closeDaZuo() = 0;
  virtual void hideAllState() = 0;
};

// The action bar: refreshes its six slots from the character's list.
class ActionBarPanel {
 public:
  virtual ~ActionBarPanel() = default;
  virtual void ShowActionArray() = 0;
};

// The potion bag: refills itself from the character's potions.
class PotionBagPanel {
 public:
  virtual ~PotionBagPanel() = default;
  virtual void AddAllItem() = 0;
};

// The equipment bag: shows the worn pieces on the body, rebuilds the live
// record (PlayerControl::SetPlayerInfoZb) and saves.
class EquipmentBagPanel {
 public:
  virtual ~EquipmentBagPanel() = default;
  virtual void ShowUseZbArray() = 0;
};

// The map-dependent HUD buttons.
class ToolPanel {
 public:
  virtual ~ToolPanel() = default;
  virtual void showDujieObj() = 0;  // the tribulation button
};

}  // namespace qmgame
