/*
 * Carries one equipment piece from price display to paid forge. Filling the panel also stores the
 * piece's current cost in two fields, and the button uses those fields instead of pricing again.
 * The button only checks and asks; payment waits in the dialog's callback, which holds its own
 * copy of piece and price and is checked against the live state before anything changes.
 */
#include "ui/bags/QmZBDuanZaoView.h"

#include "engine/core/FieldReader.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/bags/BagSlotParts.h"
#include "world/player/MessageOutlet.h"
#include "world/player/SmallLevelUp.h"
#include "world/rules/ForgeRules.h"
#include "world/rules/ShopRules.h"

namespace qmgame {

namespace {
constexpr const char* kForgeTitle = "锻造装备";
}  // namespace

void QmZBDuanZaoView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("icon", icon);
  f.ReadRef("countText", countText);
  f.ReadRef("xiaohaoText", xiaohaoText);
  f.ReadRef("lingshiText", lingshiText);
  f.ReadRef("hantieText", hantieText);
  f.ReadRef("msgText", msgText);
}

void QmZBDuanZaoView::Start() {
  engine::Ref<QmZBDuanZaoView> self = this;
  RegisterListener("OnShow", [self] {
    if (self) self->ShowZbInfo();
  });
}

void QmZBDuanZaoView::setQmZbInfo(std::shared_ptr<QmZbInfo> piece) {
  if (!piece) return;
  qmZbInfo = std::move(piece);
  ShowZbInfo();
  Show();
}

void QmZBDuanZaoView::ShowZbInfo() {
  auto player = GlobalData::GetInstance().playerData;
  if (!qmZbInfo || !player) return;
  bags::ShowIcon(icon, qmZbInfo->imagePath);
  if (countText) countText->SetText(qmZbInfo->getZbDataString(false));
  if (lingshiText) lingshiText->SetText(rules::balanceLabel(rules::Shop::lingshi, *player));
  if (hantieText) hantieText->SetText(std::to_string(rules::coldIronStock(*player)) + rules::kColdIron);
  const rules::ForgeCost cost = rules::forgeCost(qmZbInfo->level);
  // Stored as well as shown, so the button asks for the very price on screen. After a change of
  // level this has to run again, as ForgeConfirmed does last.
  xiaohaoHantie = cost.hantie;
  xiaohaoLingshi = cost.lingshi;
  if (xiaohaoText) xiaohaoText->SetText(rules::costLine(cost));
  if (msgText) msgText->SetText("");
}

void QmZBDuanZaoView::duanzhaoZbBtn() {
  auto player = GlobalData::GetInstance().playerData;
  if (!qmZbInfo || !player) return;
  // Filled by position, spirit stones first and cold iron second, the reverse of the order in
  // which the two fields are declared.
  const rules::ForgeCost cost{xiaohaoLingshi, xiaohaoHantie};
  const auto out = rules::checkForge(*player, qmZbInfo, cost);
  if (!out.ok) {
    if (msgText) msgText->SetText(out.msg);
    return;
  }
  engine::Ref<QmZBDuanZaoView> self = this;
  auto piece = qmZbInfo;
  MessageOutlet::Get().showInfoBox(kForgeTitle, "确认锻造" + piece->name + "\n\n" + rules::costLine(cost),
                                   [self, piece, cost](int) {
                                     if (self) self->ForgeConfirmed(piece, cost.lingshi, cost.hantie);
                                   });
}

void QmZBDuanZaoView::ForgeConfirmed(const std::shared_ptr<QmZbInfo>& piece, uint32_t lingshi, uint32_t hantie) {
  auto player = GlobalData::GetInstance().playerData;
  if (!player || !piece || piece != qmZbInfo) return;
  const rules::ForgeCost now = rules::forgeCost(piece->level);
  // Say two dialogs were opened at level 3: the first OK raises the level, so the second compares
  // its level 3 price with the new one and stops. This relies on neighbouring levels differing in
  // price.
  if (now.lingshi != lingshi || now.hantie != hantie) return;  // forged since this dialog asked
  const auto out = rules::checkForge(*player, piece, now);
  if (!out.ok) {
    if (msgText) msgText->SetText(out.msg);
    return;
  }
  rules::applyForge(*player, *piece, out);
  SaveCurrentCharacter("forge");
  ShowZbInfo();
}

}  // namespace qmgame
