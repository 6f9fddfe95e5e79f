/*
 * Shows one potion and passes it by name to whoever is to drink it, the player or the deployed
 * beast. The popup changes no counts itself; both DrinkPro calls receive the name of the
 * remembered record, and the record stays held after use.
 */
#include "ui/shops/QmYaopInfoView.h"

#include "creature_ai/CreatureMinds.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/shops/ShopParts.h"
#include "world/player/PlayerControl.h"

namespace qmgame {

void QmYaopInfoView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("icon", icon);
  f.ReadRef("countText", countText);
}

void QmYaopInfoView::Start() {
  playerControl = engine::FindObjectOfType<PlayerControl>();
  engine::Ref<QmYaopInfoView> self = this;
  RegisterListener("OnShow", [self] {
    if (self) self->ShowInfo();
  });
}

void QmYaopInfoView::setQmItemView(std::shared_ptr<QmYpInfo> potion) {
  qmBaseItem = std::move(potion);
  // Painted before Show so the popup does not appear with the previous potion; OnShow paints it
  // once more.
  ShowInfo();
  Show();
}

void QmYaopInfoView::ShowInfo() {
  if (!qmBaseItem) return;
  bags::ShowIcon(icon, qmBaseItem->imagePath);
  if (countText) countText->SetText(qmBaseItem->name + "\n" + qmBaseItem->detail + "\n");
}

void QmYaopInfoView::zjUse() {
  if (!qmBaseItem) return;
  QmLog::Info("zjUse use " + qmBaseItem->name);
  if (PlayerControl* player = shops::Player(playerControl)) player->DrinkPro(qmBaseItem->name);
}

void QmYaopInfoView::lsUse() {
  if (!qmBaseItem) return;
  QmLog::Info("lsUse use " + qmBaseItem->name);
  CreatureMinds* beast = GlobalData::GetInstance().curLingshouCreatureMinds.get();
  // The global reference can still point to a beast whose death has been handled, so being set is
  // not enough.
  if (!beast || beast->deathHandled()) {
    shops::Toast(kNoBeast);
    return;
  }
  // The beast is fetched anew on each press, unlike the player controller, since another one may
  // be deployed while the popup is open.
  beast->DrinkPro(qmBaseItem->name);
}

void QmYaopInfoView::closeInfoView() { Close(); }

}  // namespace qmgame
