/*
 * Shows one bag item and, for a herb, lets the player turn it into potions. The bag hands over a
 * shared record, which ShowInfo paints and HechengBtn later passes to the synthesis rules. The
 * outcome then steers the rest: whether to apply and save, what to toast, and whether to refill
 * the bag and close.
 */
#include "ui/shops/QmWpInfoView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/bags/QmWpBaoView.h"
#include "ui/shops/ShopParts.h"
#include "world/player/PlayerControl.h"
#include "world/player/SmallLevelUp.h"
#include "world/rules/SynthesisRules.h"

namespace qmgame {

void QmWpInfoView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("icon", icon);
  f.ReadRef("conText", conText);
  f.ReadRef("hechengText", hechengText);
  f.ReadRef("hechengView", hechengView);
  f.ReadRef("qmWpBaoView", qmWpBaoView);
}

void QmWpInfoView::Start() {
  playerControl = engine::FindObjectOfType<PlayerControl>();
  if (!qmWpBaoView) qmWpBaoView = engine::FindObjectOfType<QmWpBaoView>();
  engine::Ref<QmWpInfoView> self = this;
  RegisterListener("OnShow", [self] {
    if (self) self->ShowInfo();
  });
}

void QmWpInfoView::setQmItemView(std::shared_ptr<QmWpInfo> item) {
  qmWpInfo = std::move(item);
  ShowInfo();
  Show();
}

void QmWpInfoView::ShowInfo() {
  if (!qmWpInfo) return;
  bags::ShowIcon(icon, qmWpInfo->imagePath);
  if (conText) conText->SetText(qmWpInfo->name + "\n" + qmWpInfo->detail + "\n");
  const bool herb = qmWpInfo->wpType == QmWpType::hecheng;
  // Set on each fill, because the popup is reused and a herb may be followed by an ordinary item.
  if (hechengView) hechengView->SetActive(herb);
  if (herb && hechengText) hechengText->SetText(rules::synthesisLine(*qmWpInfo));
}

void QmWpInfoView::HechengBtn() {
  auto pd = GlobalData::GetInstance().playerData;
  if (!pd || !qmWpInfo) return;
  // This copy keeps the herb's record alive while the rule takes it out of the player's data.
  const std::shared_ptr<QmWpInfo> herb = qmWpInfo;
  const rules::SynthesisOutcome out = rules::resolveSynthesis(*herb, *pd);
  // resolveSynthesis decides and applySynthesis changes the data, so a refusal leaves the
  // character untouched and unsaved.
  if (out.result == rules::SynthesisResult::made) {
    rules::applySynthesis(out, herb, *pd);
    SaveCurrentCharacter("synthesis");
  }
  shops::Toast(out.toast);
  // The player, its action bar reference or both may be absent; the refresh is then skipped and
  // the synthesis still stands.
  if (out.result == rules::SynthesisResult::made)
    if (PlayerControl* player = shops::Player(playerControl))
      if (auto* bar = player->qmActionBarView.get()) bar->ShowActionArray();
  // This flag is separate from the result, so an outcome other than made can also refill the bag
  // and close the popup.
  if (!out.refillAndClose) return;
  if (QmWpBaoView* bag = qmWpBaoView.get()) bag->AddAllItem();
  Close();
}

void QmWpInfoView::closeInfoView() { Close(); }

}  // namespace qmgame
