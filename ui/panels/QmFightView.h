#pragma once
// The arena ranking panel, opened by the arena NPC: ten rows (QmFightItemView,
// the children of `slots`), each with a challenge button. The ranking comes
// from the FightStore on the same object (TaptapStorage), asked each time
// the panel is shown; until one is held only the waiting text `msgText` shows.
//
// Rules:
// - showPlayerList (only once GlobalData::haveFightInfo): row i shows the
//   entry at position i + 1 (hidden when there is none); the waiting text
//   goes.
// - A row's challenge (QmFightItemView::fightBtn) goes through
//   BeginChallenge: the entry becomes GlobalData::curPlayerFightInfo, the
//   panel closes and "mapKunlun" loads.
// - updataFightInfo (the creature controller, on a won arena fight) books
//   the win once per challenge (ArenaRules.h): the character's old position
//   turns into a computer position and is uploaded first, then the new entry
//   with the character's snapshots (and its deployed beast's) replaces the
//   won one and is uploaded. The caller saves the character.
//
//   panel->Show();                  // asks the store; rows fill when it answers
//   panel->getPosFightData(3);      // the held entry at position 3, or null
//
// Scene fields: "msgText", "slots" (objects), plus Widget's. The buttons
// call "closeInfoView" and "fightBtn" (on the row).
#include <cstdint>
#include <memory>

#include "creature_ai/CreaturePanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"
#include "gamedata/QmFightAllInfo.h"
#include "world/InterfaceRef.h"

namespace qmgame {

class FightStore;
class PlayerControl;

class QmFightView : public engine::Widget, public ArenaPanel {
 public:
  engine::Ref<engine::GameObject> msgText;
  engine::Ref<engine::GameObject> slots;
  InterfaceRef<FightStore> taptapStorage;
  engine::Ref<PlayerControl> playerControl;

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;

  void showPlayerList();
  void updataFightInfo() override;
  std::shared_ptr<QmFightAllInfo> getPosFightData(int32_t pos) const;
  void setPosFightData(int32_t pos, std::shared_ptr<QmFightAllInfo> entry);
  void closeInfoView();

  // The row's challenge, once the row's own check passed.
  void BeginChallenge(std::shared_ptr<QmFightAllInfo> entry);
  // Whether a challenge was begun and not yet booked (for the run).
  static bool challengeInProgress();
  static void ResetChallenge();  // a fresh run
};

}  // namespace qmgame
