/*
 * Shows the held ranking and carries one challenge from a row's button through the fight to its
 * booking. The chosen entry and target map live in GlobalData and the progress flag at file level,
 * so they do not depend on the panel that began the challenge and remain available after the map
 * load. Booking rewrites the held list, the character's position and the uploaded entries
 * together.
 */
#include "ui/panels/QmFightView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Transform.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/panels/FightStore.h"
#include "ui/panels/QmFightItemView.h"
#include "world/player/PlayerControl.h"
#include "world/rules/ArenaRules.h"
#include "world/scenes/BigMapStreamerMgr.h"

namespace qmgame {
namespace {

// Shared by all instances of the panel: BeginChallenge sets it, and a booked win or ResetChallenge
// clears it.
bool g_challengeInProgress = false;

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// The character's snapshot, made from a copy with its worn pieces on.
std::shared_ptr<QmFightGwInfo> PlayerSnapshot(const PlayerData& pd) {
  if (!pd.playerInfo) return nullptr;
  auto sheet = QmDeepCopyTool::DeepClone(pd.playerInfo);
  // Equipment goes onto the clone, so the stored sheet keeps its bare stats.
  pd.UseZhuangBeiData(*sheet);
  auto snap = std::make_shared<QmFightGwInfo>();
  snap->setFightGwInfo(*sheet, true);
  return snap;
}

// Takes the first beast whose shangzheng is 1 and skips empty slots. Null means none is deployed,
// and the arena entry then carries no beast.
std::shared_ptr<QmFightGwInfo> BeastSnapshot(const PlayerData& pd) {
  for (const auto& beast : pd.lingShouArray) {
    if (!beast || beast->shangzheng != 1) continue;
    auto sheet = QmDeepCopyTool::DeepClone(beast);
    pd.UseGwSlefZBeiData(*sheet);
    auto snap = std::make_shared<QmFightGwInfo>();
    snap->setFightGwInfo(*sheet, false);
    return snap;
  }
  return nullptr;
}

}  // namespace

void QmFightView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("msgText", msgText);
  f.ReadRef("slots", slots);
}

void QmFightView::Start() {
  taptapStorage = gameObject()->GetComponent<FightStore>();
  playerControl = engine::FindObjectOfType<PlayerControl>();
  SetShown(slots, false);
  SetShown(msgText, true);
  // Showing the panel only starts the request; the rows are filled by showPlayerList.
  RegisterListener("OnShow", [this] {
    if (auto* store = taptapStorage.get()) store->GetPlayerInfo();
  });
  RegisterListener("OnClose", [] {});
}

void QmFightView::showPlayerList() {
  if (!GlobalData::GetInstance().haveFightInfo) return;
  SetShown(slots, true);
  if (slots) {
    engine::Transform* t = slots->transform();
    // Position follows child order: child 0 gets position 1, child 9 position 10. A child without
    // a row component is skipped but still uses up its number.
    for (int i = 0; i < t->childCount(); ++i) {
      auto* row = t->GetChild(i)->gameObject()->GetComponent<QmFightItemView>();
      if (row) row->SetFightInfo(getPosFightData(i + 1));
    }
  }
  SetShown(msgText, false);
}

// Searches by position because the list index need not match it; a negative index means nobody
// holds that place.
std::shared_ptr<QmFightAllInfo> QmFightView::getPosFightData(int32_t pos) const {
  const auto& list = GlobalData::GetInstance().allFightInfoArray;
  const int i = rules::indexOfPosition(list, pos);
  return i < 0 ? nullptr : list[i];
}

// Replaces only. If the position is not in the list, the entry is dropped and not appended.
void QmFightView::setPosFightData(int32_t pos, std::shared_ptr<QmFightAllInfo> entry) {
  auto& list = GlobalData::GetInstance().allFightInfoArray;
  const int i = rules::indexOfPosition(list, pos);
  if (i >= 0) list[i] = std::move(entry);
}

void QmFightView::closeInfoView() { Close(); }

bool QmFightView::challengeInProgress() { return g_challengeInProgress; }
void QmFightView::ResetChallenge() { g_challengeInProgress = false; }

void QmFightView::BeginChallenge(std::shared_ptr<QmFightAllInfo> entry) {
  if (!entry) return;
  GlobalData& g = GlobalData::GetInstance();
  // The opponent, the flag and the map name are all set before the load, since the fight's scene
  // relies on them and not on this panel.
  g.curPlayerFightInfo = std::move(entry);
  g_challengeInProgress = true;
  Close();
  g.nextMapName = "mapKunlun";
  if (auto* loader = BigMapStreamerMgr::GetInstance())
    loader->LoadSceneSingle(g.nextMapName);
  else
    QmLog::Error("arena: no map loader; the challenge cannot start");
}

void QmFightView::updataFightInfo() {
  GlobalData& g = GlobalData::GetInstance();
  const auto pd = g.playerData;
  if (!pd || !g.curPlayerFightInfo) return;
  auto& list = g.allFightInfoArray;
  // Decided from the old renFightPos and the untouched list, so this has to run before either is
  // changed below.
  const rules::ArenaWin w = rules::arenaWin(list, pd->renFightPos, *g.curPlayerFightInfo, g_challengeInProgress,
                                            pd->phoneId);
  if (!w.book) {
    QmLog::Warning(w.refusal);
    return;
  }
  g_challengeInProgress = false;
  FightStore* store = taptapStorage.get();
  // A negative index means the old place is not in the held list, so there is nothing to hand back
  // to a computer entry.
  if (w.oldIndex >= 0) {
    rules::makeComputerPosition(*list[w.oldIndex]);
    if (store) store->UpdateFightList(*list[w.oldIndex]);
  }
  auto mine = std::make_shared<QmFightAllInfo>();
  // The new entry takes over the beaten entry's objId, while name, phoneId and snapshots come from
  // the character.
  mine->objId = g.curPlayerFightInfo->objId;
  mine->playerName = pd->name;
  mine->phoneId = pd->phoneId;
  mine->playerPos = w.newPos;
  mine->playerGwInfo = PlayerSnapshot(*pd);
  mine->lsGwInfo = BeastSnapshot(*pd);
  pd->renFightPos = w.newPos;
  // The held list is changed only if the won place is in it; the upload below happens either way.
  if (w.newIndex >= 0) list[w.newIndex] = mine;
  if (store)
    store->UpdateFightList(*mine);
  else
    QmLog::Error("arena: no ranking store on the panel; the win is not uploaded");
}

}  // namespace qmgame
