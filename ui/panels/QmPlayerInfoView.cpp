/*
 * Ties the shared point editor to the player's character. Each showing takes the base sheet from
 * the player record, drops pending points and redraws; the overrides ApplyWorn and AfterPlace
 * supply what is particular to the character. The sub-views are opened from here and closed with
 * the panel. A race change saves first and then ends the game through a delayed call by name.
 */
#include "ui/panels/QmPlayerInfoView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "foundation/QmEngineTools.h"
#include "gamedata/GlobalData.h"
#include "gamedata/GlobalGameFun.h"
#include "gamedata/PlayerData.h"
#include "gamedata/QmGwInfo.h"
#include "gamedata/tables/QmGwInfoArray.h"
#include "ui/panels/QmLingGengInfoView.h"
#include "ui/panels/QmPlayerDetailView.h"
#include "ui/panels/QmZhuanZhiView.h"
#include "world/player/PlayerControl.h"
#include "world/player/SmallLevelUp.h"
#include "world/rules/CharacterRules.h"

namespace qmgame {

// The default is built on the first call. The reference lets a caller replace it, and an empty
// function makes quitApp do nothing.
std::function<void()>& QmPlayerInfoView::QuitHook() {
  static std::function<void()> hook = [] { QmEngineTools::QuitApplication(); };
  return hook;
}

void QmPlayerInfoView::ReadFields(const engine::FieldReader& f) {
  PointEditorView::ReadFields(f);
  f.ReadRef("zhuanzhiBtnObj", zhuanzhiBtnObj);
  f.ReadRef("qmPlayerDetailView", qmPlayerDetailView);
  f.ReadRef("qmLingGengInfoView", qmLingGengInfoView);
  f.ReadRef("qmZhuanZhiView", qmZhuanZhiView);
  f.ReadRef("playerName", playerName);
  f.ReadRef("playerLevel", playerLevel);
}

void QmPlayerInfoView::Start() {
  playerControl = engine::FindObjectOfType<PlayerControl>();
  // The sub-views are panels of their own templates: found by type unless the scene names them.
  if (!qmPlayerDetailView) qmPlayerDetailView = engine::FindObjectOfType<QmPlayerDetailView>(true);
  if (!qmLingGengInfoView) qmLingGengInfoView = engine::FindObjectOfType<QmLingGengInfoView>(true);
  if (!qmZhuanZhiView) qmZhuanZhiView = engine::FindObjectOfType<QmZhuanZhiView>(true);
  // The name must match the string given to Invoke in zhuanZhiBtn, which reaches the method by it.
  RegisterMethod("quitApp", [this] { quitApp(); });
  engine::Ref<QmPlayerInfoView> self = this;
  RegisterListener("OnShow", [self] {
    if (!self) return;
    self->CloseSubViews();
    self->Refill();
  });
  RegisterListener("OnClose", [self] {
    if (self) self->CloseSubViews();
  });
  if (isVisible()) Refill();
}

void QmPlayerInfoView::CloseSubViews() {
  if (qmPlayerDetailView) qmPlayerDetailView->Close();
  if (qmLingGengInfoView) qmLingGengInfoView->Close();
  if (qmZhuanZhiView) qmZhuanZhiView->Close();
}

// The sheet is fetched again because the player record may have changed since the last showing.
// Pending points go before the redraw, or the preview would still count them. Without a player the
// sheet becomes null and updateView leaves the texts alone.
void QmPlayerInfoView::Refill() {
  auto pd = GlobalData::GetInstance().playerData;
  qmGwInfo = pd ? pd->playerInfo : nullptr;
  ResetPending();
  updateView();
}

void QmPlayerInfoView::updateView() {
  auto pd = GlobalData::GetInstance().playerData;
  if (!qmGwInfo || !pd) return;
  if (playerName) playerName->SetText(qmGwInfo->name);
  if (playerLevel) playerLevel->SetText(GlobalGameFun::convertLevel(qmGwInfo->bLevel, qmGwInfo->sLevel));
  ShowSheet();
}

// The sheet passed in is changed in place, so it has to be a copy: equipment values written into
// playerInfo would become part of the base sheet.
void QmPlayerInfoView::ApplyWorn(PlayerData& pd, QmGwInfo& copy) const { pd.UseZhuangBeiData(copy); }

void QmPlayerInfoView::RebuildLive() {
  if (!playerControl) playerControl = engine::FindObjectOfType<PlayerControl>();
  if (playerControl) playerControl->SetPlayerInfo();
}

// The flag only picks the label of the save; a reset and a normal placing both rebuild the combat
// record.
void QmPlayerInfoView::AfterPlace(bool reset) {
  SaveCurrentCharacter(reset ? "point reset" : "points");
  RebuildLive();
}

void QmPlayerInfoView::zhuanZhiBtn(int race) {
  auto pd = GlobalData::GetInstance().playerData;
  if (!pd) return;
  auto raceTemplate = QmGwInfoArray::GetInstance().getGwInfoById(race);
  // The template may be null here. The dereference further down relies on this check refusing a
  // race without one.
  const auto out = rules::checkRaceChange(*pd, race, raceTemplate.get());
  if (!out.ok) {
    if (qmZhuanZhiView && !out.msg.empty()) qmZhuanZhiView->showText(out.msg);
    return;
  }
  rules::applyRaceChange(*pd, race, *raceTemplate);
  // The save must come before the quit is scheduled, since the game ends a second later. That
  // second leaves the success message on screen.
  SaveCurrentCharacter("race change");
  if (qmZhuanZhiView) qmZhuanZhiView->showText(out.msg);
  Invoke("quitApp", 1.0f);
}

void QmPlayerInfoView::quitApp() {
  if (auto& hook = QuitHook()) hook();
}

void QmPlayerInfoView::showDetailBtn() {
  if (qmPlayerDetailView) qmPlayerDetailView->Show();
}

void QmPlayerInfoView::showLingGengBtn() {
  // Hands over the panel's own sheet, so re-rolled roots appear here after a redraw. setGwInfo
  // also opens the view.
  if (qmLingGengInfoView) qmLingGengInfoView->setGwInfo(qmGwInfo);
}

void QmPlayerInfoView::showZhuanZhiView() {
  if (qmZhuanZhiView) qmZhuanZhiView->Show();
}

}  // namespace qmgame
