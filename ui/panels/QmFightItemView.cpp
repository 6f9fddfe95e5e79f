/*
 * Binds one ranking entry to one row and turns a press of its button into a challenge. The panel
 * pushes entries in through SetFightInfo, and fightBtn checks the held one before passing the same
 * shared pointer back to the panel.
 */
#include "ui/panels/QmFightItemView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/panels/QmFightView.h"
#include "world/player/MessageOutlet.h"
#include "world/player/PlayerControl.h"
#include "world/rules/ArenaRules.h"

namespace qmgame {

void QmFightItemView::ReadFields(const engine::FieldReader& f) {
  engine::Behaviour::ReadFields(f);
  f.ReadRef("infoText", infoText);
  f.ReadRef("qmFightView", qmFightView);
}

void QmFightItemView::Start() {
  if (!qmFightView) qmFightView = engine::FindObjectOfType<QmFightView>(true);
  playerControl = engine::FindObjectOfType<PlayerControl>();
}

void QmFightItemView::SetFightInfo(std::shared_ptr<QmFightAllInfo> entry) {
  // Stored even when null, so a hidden row keeps no old entry that fightBtn could still use.
  qmFightAllInfo = std::move(entry);
  if (qmFightAllInfo) {
    gameObject()->SetActive(true);
    if (infoText) infoText->SetText(std::to_string(qmFightAllInfo->playerPos) + " " + qmFightAllInfo->playerName);
  } else {
    gameObject()->SetActive(false);
  }
}

void QmFightItemView::fightBtn() {
  const auto pd = GlobalData::GetInstance().playerData;
  if (!qmFightAllInfo || !pd) return;
  // The character's position is read at the press, because a booked win changes renFightPos while
  // the row still holds the entry it was last given.
  if (!rules::challengeAllowed(qmFightAllInfo->playerPos, pd->renFightPos)) {
    if (playerControl)
      playerControl->showMessageTip(rules::kChallengeRefused);
    else
      MessageOutlet::Get().showMessageTip(rules::kChallengeRefused);
    return;
  }
  // If no panel was bound or found, an allowed challenge ends here without effect.
  if (qmFightView) qmFightView->BeginChallenge(qmFightAllInfo);
}

void QmFightItemView::OnPointerDown(engine::PointerEventData&) { QmLog::Warning("QmFightItemView OnPointerDown"); }
void QmFightItemView::OnPointerUp(engine::PointerEventData&) { QmLog::Warning("QmFightItemView OnPointerUp"); }
void QmFightItemView::OnPointerEnter(engine::PointerEventData&) { QmLog::Warning("QmFightItemView OnPointerEnter"); }
void QmFightItemView::OnPointerExit(engine::PointerEventData&) { QmLog::Warning("QmFightItemView OnPointerExit"); }

}  // namespace qmgame
