/*
 * Polls the streamer's current scene name every frame, turns it into a map table row and refreshes
 * the label from the player's position. GlobalData::curMapName doubles as the arrival latch:
 * Arrive runs when it differs from the row's map name and sets it first, so the next frame sees no
 * difference.
 */
#include "ui/hud/QmMapInfoView.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/tables/QmMapDataArray.h"
#include "world/player/PlayerControl.h"
#include "world/player/SmallLevelUp.h"
#include "world/scenes/BigMapStreamerMgr.h"

namespace qmgame {

void QmMapInfoView::ReadFields(const engine::FieldReader& f) { f.ReadRef("textInfo", textInfo); }

void QmMapInfoView::Awake() {
  GlobalData& g = GlobalData::GetInstance();
  if (!g.playerData) {
    g.Init();
    g.GameDataInit();
  }
}

void QmMapInfoView::Start() { playerControl = engine::FindObjectOfType<PlayerControl>(); }

// The cast to an integer also drops a negative zero: x = -0.4 rounds to -0.0 and prints as 0,
// while 2.5 prints as 2 and 3.5 as 4.
std::string QmMapInfoView::Label(const std::string& mapName, float x, float z) {
  return mapName + " X：" + std::to_string(static_cast<long long>(std::nearbyint(x))) + " Y：" +
         std::to_string(static_cast<long long>(std::nearbyint(z)));
}

void QmMapInfoView::Arrive(const MapData& map, const std::string& sceneName) {
  GlobalData& g = GlobalData::GetInstance();
  // Set before the character check, so the arrival counts as handled even when there is no
  // character to update.
  g.curMapName = map.mapName;
  const auto player = g.playerData;
  if (!player) return;
  if (player->curPlayerMapName != sceneName && map.mapType == MapType::zhuxian) {
    player->curPlayerMapName = map.gameMapName;
    SaveCurrentCharacter("map change");
  }
  if (map.mapName == "灵兽森林" && player->vipXianjingAllCount > 0) {
    player->vipXianjingAllCount -= 1;
    player->addGongji(engine::Random::Range(1, 4));
    SaveCurrentCharacter("灵兽森林");
  }
}

void QmMapInfoView::Update() {
  BigMapStreamerMgr* loader = BigMapStreamerMgr::GetInstance();
  if (!loader) return;
  const std::string& scene = loader->currentSceneName;
  // The table is looked up again only when the scene changes (an unknown
  // name would log every frame).
  if (scene != lookedUp_) {
    lookedUp_ = scene;
    curMapData = scene.empty() ? nullptr : QmMapDataArray::GetInstance().getMapInfo(scene);
  }
  if (!curMapData) return;
  if (GlobalData::GetInstance().curMapName != curMapData->mapName) Arrive(*curMapData, scene);
  // The player object may not exist yet when Start runs, so the search is repeated until it finds
  // one.
  if (!playerControl) playerControl = engine::FindObjectOfType<PlayerControl>();
  if (!playerControl || !textInfo) return;
  const engine::Vector3 p = playerControl->transform()->position();
  // The bound keeps the conversion to long long in range, and a NaN fails both comparisons; in
  // either case the label keeps its last text.
  if (std::fabs(p.x) < 1e15f && std::fabs(p.z) < 1e15f) textInfo->SetText(Label(curMapData->mapName, p.x, p.z));
}

}  // namespace qmgame
