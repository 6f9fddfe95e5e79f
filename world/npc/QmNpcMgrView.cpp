/*
 * Switches a map's NPC groups on or off once at Start, choosing by the map type the table gives
 * for the loader's current scene.
 */
#include "world/npc/QmNpcMgrView.h"

#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "gamedata/tables/QmMapDataArray.h"
#include "world/scenes/BigMapStreamerMgr.h"

namespace qmgame {
namespace {

void SetOn(const engine::Ref<engine::GameObject>& group, bool on) {
  if (group) group->SetActive(on);
}

}  // namespace

void QmNpcMgrView::ReadFields(const engine::FieldReader& f) {
  engine::Behaviour::ReadFields(f);
  f.ReadRef("mishiObj", mishiObj);
  f.ReadRef("chuangSongObj", chuangSongObj);
  f.ReadRef("kunlunObj", kunlunObj);
}

void QmNpcMgrView::Start() {
  BigMapStreamerMgr* loader = BigMapStreamerMgr::GetInstance();
  // Read only once, so currentSceneName must be set before Start runs; a missing loader and an
  // unknown map both end as null.
  const auto map = loader ? QmMapDataArray::GetInstance().getMapInfo(loader->currentSceneName) : nullptr;
  if (!map) {
    QmLog::Warning("QmNpcMgrView: the current map is not in the map table; its NPCs stay as placed");
    return;
  }
  if (map->mapType == MapType::zhuxian) {
    SetOn(chuangSongObj, true);
    SetOn(mishiObj, false);
    SetOn(kunlunObj, true);
  } else {
    SetOn(kunlunObj, false);
    SetOn(chuangSongObj, false);
  }
}

}  // namespace qmgame
