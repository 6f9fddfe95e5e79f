/*
 * Ties the shared point editor to one spirit beast. setGwInfo and "OnShow" drop the pending points
 * and refill the sheet, Update watches that the beast is still the character's, and ApplyWorn and
 * AfterPlace supply the beast's side of the base class's work.
 */
#include "ui/bags/QmGwJdInfoView.h"

#include "creature_ai/CreatureMinds.h"
#include "engine/core/Engine.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "world/player/PlayerControl.h"
#include "world/player/SmallLevelUp.h"
#include "world/rules/BeastRules.h"

namespace qmgame {

void QmGwJdInfoView::Start() {
  playerControl = engine::FindObjectOfType<PlayerControl>();
  engine::Ref<QmGwJdInfoView> self = this;
  RegisterListener("OnShow", [self] {
    if (!self) return;
    self->ResetPending();
    self->updateView();
  });
}

void QmGwJdInfoView::Update() {
  if (!isVisible() || !qmGwInfo) return;
  auto pd = GlobalData::GetInstance().playerData;
  // Without a current character this test fails as well, so the view closes then too.
  if (pd && rules::holdsBeast(*pd, qmGwInfo.get())) return;
  qmGwInfo = nullptr;
  Close();
}

void QmGwJdInfoView::setGwInfo(std::shared_ptr<QmGwInfo> beast) {
  qmGwInfo = std::move(beast);
  // Pending points were meant for the beast shown before, so they go before the sheet is drawn.
  ResetPending();
  updateView();
  Show();
}

void QmGwJdInfoView::updateView() { ShowSheet(); }

void QmGwJdInfoView::ApplyWorn(PlayerData& pd, QmGwInfo& copy) const { pd.UseGwSlefZBeiData(copy); }

void QmGwJdInfoView::AfterPlace(bool reset) {
  SaveCurrentCharacter(reset ? "beast point reset" : "beast points");
  // A reset leaves the deployed beast's combat copy as it is until its next rebuild.
  if (reset) return;
  if (CreatureMinds* deployed = GlobalData::GetInstance().curLingshouCreatureMinds.get()) deployed->setLinShouZbInfo();
}

}  // namespace qmgame
