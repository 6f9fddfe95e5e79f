/*
 * Switches three HUD buttons by the loaded map and the character's progress. Start hides them,
 * SetShowTool works the whole set out again from the map table and the global player data, and
 * showDujieObj and hideDujieObj change one button in between.
 */
#include "ui/hud/QmToolView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "foundation/TimerManager.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/tables/QmMapDataArray.h"
#include "world/player/PlayerControl.h"
#include "world/scenes/BigMapStreamerMgr.h"

namespace qmgame {
namespace {

void Switch(engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

void QmToolView::ReadFields(const engine::FieldReader& f) {
  f.ReadRef("daZuoObj", daZuoObj);
  f.ReadRef("tuichufubenObj", tuichufubenObj);
  f.ReadRef("dujieObj", dujieObj);
}

void QmToolView::Start() {
  timerManager = gameObject()->GetComponent<TimerManager>();
  playerControl = engine::FindObjectOfType<PlayerControl>();
  Switch(daZuoObj, false);
  Switch(tuichufubenObj, false);
  Switch(dujieObj, false);
}

void QmToolView::SetShowTool() {
  BigMapStreamerMgr* loader = BigMapStreamerMgr::GetInstance();
  // Without a loader the map is null too, which leads to the branch that hides everything.
  const auto map = loader ? QmMapDataArray::GetInstance().getMapInfo(loader->currentSceneName) : nullptr;
  const auto player = GlobalData::GetInstance().playerData;
  // The branches below only turn these two on, so a state left from the previous map has to be
  // cleared here.
  Switch(dujieObj, false);
  Switch(daZuoObj, false);
  if (!map || !player) {
    Switch(tuichufubenObj, false);
    return;
  }
  if (map->mapType == MapType::zhuxian) {
    Switch(tuichufubenObj, false);
    // A character without playerInfo skips only the rank test; meditation is still decided.
    if (player->playerInfo && player->playerInfo->sLevel == 9) Switch(dujieObj, true);
    if (player->dazuoAllCount > 0 && player->dazuoDayCount > 0) Switch(daZuoObj, true);
  } else {
    Switch(tuichufubenObj, true);
  }
}

void QmToolView::showDujieObj() { Switch(dujieObj, true); }
void QmToolView::hideDujieObj() { Switch(dujieObj, false); }

}  // namespace qmgame
