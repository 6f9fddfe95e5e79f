/*
 * Prints the eight root values of a character sheet into one text and replaces them for a price.
 * The sheet is held by shared pointer, so a re-roll changes the very object the caller handed in;
 * the character panel passes its own sheet here and only has to redraw afterwards. Fill reads the
 * sheet as it stands and must run again after a change.
 */
#include "ui/panels/QmLingGengInfoView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/QmGwInfo.h"
#include "ui/panels/QmPlayerInfoView.h"
#include "world/player/MessageOutlet.h"
#include "world/player/PlayerControl.h"
#include "world/player/SmallLevelUp.h"
#include "world/rules/CharacterRules.h"

namespace qmgame {

void QmLingGengInfoView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("linggengDetail", linggengDetail);
}

void QmLingGengInfoView::Start() {
  playerControl = engine::FindObjectOfType<PlayerControl>();
  qmPlayerInfoView = engine::FindObjectOfType<QmPlayerInfoView>(true);
}

void QmLingGengInfoView::setGwInfo(std::shared_ptr<QmGwInfo> sheet) {
  qmGwInfo = std::move(sheet);
  Fill();
  Show();
}

void QmLingGengInfoView::Fill() {
  // Without a sheet or a text element the text stays as it was.
  if (!qmGwInfo || !linggengDetail) return;
  const QmGwInfo& g = *qmGwInfo;
  linggengDetail->SetText("金：" + std::to_string(g.wxjing) + "\n" + "木：" + std::to_string(g.wxmu) + "\n" + "水：" +
                          std::to_string(g.wxshui) + "\n" + "火：" + std::to_string(g.wxhuo) + "\n" + "土：" +
                          std::to_string(g.wxtu) + "\n" + "冰：" + std::to_string(g.wxBing) + "\n" + "雷：" +
                          std::to_string(g.wxLei) + "\n" + "毒：" + std::to_string(g.wxDu));
}

void QmLingGengInfoView::chongZhiLingGengBtn() {
  auto pd = GlobalData::GetInstance().playerData;
  if (!pd) return;
  const auto out = rules::checkReroll(*pd);
  if (!out.ok) {
    MessageOutlet::Get().showMessageTip(out.msg);
    return;
  }
  if (!qmGwInfo) return;  // nothing to re-roll: nothing paid
  // Payment and new roots both come before the save, so the save cannot run between them and catch
  // one without the other.
  pd->subGongji(rules::kRerollPrice);
  qmGwInfo->setRandomLingGeng();
  SaveCurrentCharacter("spirit roots");
  Fill();
  // Looked up again when Start found no panel. If there is still none, the re-roll stands and only
  // the redraw is left out.
  if (!qmPlayerInfoView) qmPlayerInfoView = engine::FindObjectOfType<QmPlayerInfoView>(true);
  if (qmPlayerInfoView) qmPlayerInfoView->updateView();
}

void QmLingGengInfoView::detailLingGengBtn() {
  MessageOutlet::Get().showInfoBox("灵根说明",
                                   std::string("灵根按百分比加属性") + "\n" + "金加攻击，木加生命，水加灵力，土加防御" + "\n" +
                                       "雷加强雷，冰加强冰，毒加强毒，火加强火",
                                   nullptr);
}

}  // namespace qmgame
