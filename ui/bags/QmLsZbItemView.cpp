/*
 * Fills one grid slot of the beast's equipment panel and moves its piece onto the shown beast. A
 * press hands the slot to the popup; UseZbInfo then takes the remembered piece, the player and the
 * panel's beast, and lets the rules decide. SetZbInfo has to come first, since both later steps
 * stop without a piece.
 */
#include "ui/bags/QmLsZbItemView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/bags/QmLsZBBeiBaoView.h"
#include "ui/bags/QmZBInfoView.h"
#include "world/player/MessageOutlet.h"
#include "world/player/PlayerControl.h"
#include "world/rules/BeastEquipRules.h"

namespace qmgame {

void QmLsZbItemView::ReadFields(const engine::FieldReader& f) {
  engine::Behaviour::ReadFields(f);
  f.ReadRef("m_Icon", m_Icon);
  f.ReadRef("m_Ícon", m_Icon);
  f.ReadRef("selectImg", selectImg);
  f.Read("defaultIcon", defaultIcon);
  f.ReadRef("qmLsZBBeiBaoView", qmLsZBBeiBaoView);
  f.ReadRef("qmZBInfoView", qmZBInfoView);
}

void QmLsZbItemView::Start() { playerControl = engine::FindObjectOfType<PlayerControl>(); }

void QmLsZbItemView::SetZbInfo(std::shared_ptr<QmZbInfo> piece) {
  bags::ShowGridPiece(*this, std::move(piece));
}

void QmLsZbItemView::OnPointerDown(engine::PointerEventData&) {
  QmLog::Warning("QmLsZbItemView OnPointerDown");
  if (!qmZbInfo) return;
  if (qmLsZBBeiBaoView) qmLsZBBeiBaoView->AllNotSelect();
  bags::SetShown(selectImg, true);
  if (qmZBInfoView) qmZBInfoView->setLsQmZbItemView(this);
}

void QmLsZbItemView::UseZbInfo() {
  QmLog::Info("ls use zb ---");
  if (!qmZbInfo) {
    QmLog::Info("ls qmZbInfo - is null-");
    return;
  }
  auto player = GlobalData::GetInstance().playerData;
  QmLsZBBeiBaoView* panel = qmLsZBBeiBaoView.get();
  if (!player || !panel || !panel->qmGwInfo) return;
  const auto out = rules::checkBeastWear(*player, *panel->qmGwInfo, qmZbInfo);
  // Shown before the ok test, since a refusal can carry a toast too.
  if (!out.toast.empty()) MessageOutlet::Get().showMessageTip(out.toast);
  if (!out.ok) return;
  // Applies the outcome worked out above, so player and beast must not change between check and
  // apply.
  rules::applyBeastWear(*player, *panel->qmGwInfo, out);
  // Redraws after the move; qmZbInfo is not read past this point, as the refresh may give this
  // slot another piece.
  panel->ShowUseZbArray();
  panel->ShowZbArray();
  QmLsZBBeiBaoView::RebuildDeployedBeast();
}

}  // namespace qmgame
