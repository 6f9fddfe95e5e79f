/*
 * Turns a destination button's scene name into a map load, looking it up in the map table first so
 * that an unlisted name never reaches the loader. The paid route checks, charges and saves before
 * loading, while the free route only records its target in GlobalData. Both close the panel and
 * then hand over to the map loader, or log an error if there is none.
 */
#include "ui/panels/QmChuansView.h"

#include "engine/core/Engine.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/tables/QmMapDataArray.h"
#include "world/player/MessageOutlet.h"
#include "world/player/PlayerControl.h"
#include "world/player/SmallLevelUp.h"
#include "world/rules/TravelRules.h"
#include "world/scenes/BigMapStreamerMgr.h"

namespace qmgame {
namespace {

void Load(const std::string& scene) {
  if (auto* loader = BigMapStreamerMgr::GetInstance())
    loader->LoadSceneSingle(scene);
  else
    QmLog::Error("no map loader; " + scene + " is not loaded");
}

}  // namespace

void QmChuansView::Start() {
  playerControl = engine::FindObjectOfType<PlayerControl>();
  RegisterListener("OnShow", [] {});
  RegisterListener("OnClose", [] {});
}

void QmChuansView::goZhuxianMapBtn(const std::string& sceneName) {
  const auto map = QmMapDataArray::GetInstance().getMapInfo(sceneName);
  if (!map) {
    QmLog::Error(" map name is error");
    return;
  }
  GlobalData& g = GlobalData::GetInstance();
  if (!g.playerData) return;
  const rules::TravelCheck check = rules::travelCheck(*map, *g.playerData);
  if (!check.ok) {
    // The control found in Start may be absent, so the outlet is the fallback for the same
    // message.
    if (playerControl)
      playerControl->showMessageTip(check.refusal);
    else
      MessageOutlet::Get().showMessageTip(check.refusal);
    return;
  }
  Close();
  rules::payTravel(*map, check, *g.playerData);
  // Saved after paying and before loading, so the stored character already carries the cost when
  // the scene changes.
  SaveCurrentCharacter("travel");
  Load(map->gameMapName);
}

void QmChuansView::goFubenMapBtn(const std::string& sceneName) {
  const auto map = QmMapDataArray::GetInstance().getMapInfo(sceneName);
  if (!map) {
    QmLog::Error(" map name is error");
    return;
  }
  Close();
  GlobalData::GetInstance().nextMapName = map->gameMapName;
  Load(map->gameMapName);
}

}  // namespace qmgame
