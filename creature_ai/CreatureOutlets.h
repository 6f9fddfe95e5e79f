#pragma once
// CreatureOutlets: everything a creature tells the rest of the game, in one
// place: the player's toasts and cultivation, the player's level-up badge,
// the target-monster, spirit-beast and arena panels, sounds, the save, and
// the potion bag's refresh. Each call goes to the piece that exists and is
// skipped (or logged) when that piece is missing.
//
//   CreatureOutlets::Get().toast("获得灵石" + std::to_string(n));
//
// Tests may install their own outlets to see what a creature said.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "gamedata/QmGwInfo.h"

namespace qmgame {

class CreatureMinds;

class CreatureOutlets {
 public:
  virtual ~CreatureOutlets() = default;

  virtual void toast(const std::string& text);
  virtual void bigToast(const std::string& text);
  // PlayerControl.addXiuWei: the player's and the deployed beast's share.
  virtual void addXiuWei(int64_t amount);
  // PlayerControl.SetPlayerInfo and the player's level-up badge (the
  // tribulation's rank-up).
  virtual void playerRankedUp();
  virtual void showTargetPanel(engine::Ref<CreatureMinds> monster);
  virtual void hideTargetPanel();
  virtual void showBeastPanel(const QmGwInfo& record);
  virtual void hideBeastPanel();
  // The arena's ranking update and upload after a won fight.
  virtual void arenaWon();
  virtual void playSound(const std::string& name);
  virtual void save();
  virtual void refreshPotionViews();
  // The name of the map scene the player is in.
  virtual std::string currentSceneName();

  static CreatureOutlets& Get();
  // nullptr puts the game's own outlets back.
  static void Install(std::shared_ptr<CreatureOutlets> outlets);
};

}  // namespace qmgame
