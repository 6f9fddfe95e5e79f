/*
 * Shows one message line that two sources write: the remaining race changes on each showing, and
 * the answers the character panel sends through showText. The later write wins, so an answer stays
 * until the next showing.
 */
#include "ui/panels/QmZhuanZhiView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/panels/QmPlayerInfoView.h"
#include "world/player/PlayerControl.h"

namespace qmgame {

void QmZhuanZhiView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("zhuanzhiText", zhuanzhiText);
}

void QmZhuanZhiView::Start() {
  playerControl = engine::FindObjectOfType<PlayerControl>();
  qmPlayerInfoView = engine::FindObjectOfType<QmPlayerInfoView>(true);
  engine::Ref<QmZhuanZhiView> self = this;
  RegisterListener("OnShow", [self] {
    if (!self) return;
    // A zhuanzhiCount of 2 reads "2次转职机会"; without a player the old line stays.
    if (auto pd = GlobalData::GetInstance().playerData) self->showText(std::to_string(pd->zhuanzhiCount) + "次转职机会");
  });
}

void QmZhuanZhiView::showText(const std::string& text) {
  if (zhuanzhiText) zhuanzhiText->SetText(text);
}

}  // namespace qmgame
