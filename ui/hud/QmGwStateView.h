#pragma once
// The panel of the monster the player's side is fighting: its name and hit
// points. It opens with the first hit and closes when the monster dies or
// gives up the chase.
//
//   view->showGwInfo(monster);     // the monster's live combat record
//   view->hideGwInfo();            // also forgets the current enemy
//
// A monster already destroyed (or none) shows nothing.
//
// Scene fields: QmStateView's.
#include "engine/core/Ref.h"
#include "ui/hud/QmStateView.h"
#include "world/player/PlayerViews.h"

namespace qmgame {

class CreatureMinds;
struct QmGwInfo;

class QmGwStateView : public QmStateView, public TargetPanel {
 public:
  void showGwInfo(engine::Ref<CreatureMinds> monster) override;
  // The controller argument is not used.
  void showGwInfo(const QmGwInfo& record, engine::Ref<CreatureMinds> controller);
  // Clears GlobalData::curAttackCreatureMinds and closes.
  void hideGwInfo() override;
};

}  // namespace qmgame
