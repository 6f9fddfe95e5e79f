#pragma once
// The map-dependent HUD buttons: meditation (daZuoObj), tribulation (dujieObj)
// and leaving an instance (tuichufubenObj), switched after each map load.
//
// Rules of SetShowTool, for the map just loaded:
// - tribulation and meditation hidden first;
// - on a world map: leave-instance hidden, tribulation shown when the
//   character's small rank is exactly 9, meditation shown while both
//   meditation counts are above 0;
// - on any other map: leave-instance shown;
// - a scene outside the map table (or no character) hides all three.
// showDujieObj (the player reached the threshold) shows the tribulation
// button until the next map load. All three start hidden.
//
// Scene fields: "daZuoObj", "tuichufubenObj", "dujieObj" (object paths).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "world/player/PlayerViews.h"
#include "world/scenes/MapToolBar.h"

namespace qmgame {

class PlayerControl;
class TimerManager;

class QmToolView : public engine::Behaviour, public MapToolBar, public ToolPanel {
 public:
  engine::Ref<PlayerControl> playerControl;
  engine::Ref<engine::GameObject> daZuoObj;
  engine::Ref<engine::GameObject> tuichufubenObj;
  engine::Ref<engine::GameObject> dujieObj;
  engine::Ref<TimerManager> timerManager;  // not used further

  void SetShowTool() override;
  void showDujieObj() override;
  void hideDujieObj();

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
