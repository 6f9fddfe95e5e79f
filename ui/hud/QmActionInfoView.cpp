/*
 * Shows the bar list as six texts and edits it by position. The list in the character's record is
 * the only copy: SetActionStr changes it first, then has the texts and the bar read it again, so
 * both show the same assignment.
 */
#include "ui/hud/QmActionInfoView.h"

#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/hud/QmActionBarView.h"

namespace qmgame {

void QmActionInfoView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("actionText1", actionText1);
  f.ReadRef("actionText2", actionText2);
  f.ReadRef("actionText3", actionText3);
  f.ReadRef("actionText4", actionText4);
  f.ReadRef("actionText5", actionText5);
  f.ReadRef("actionText6", actionText6);
  f.ReadRef("qmActionBarView", qmActionBarView);
}

void QmActionInfoView::ShowTexts() {
  auto player = GlobalData::GetInstance().playerData;
  if (!player) return;
  auto& names = player->useActionArray;
  // A shorter list is padded with empty names first, since all six entries are read below.
  if (names.size() < PlayerData::kActionSlots) names.resize(PlayerData::kActionSlots);
  engine::Text* texts[] = {actionText1.get(), actionText2.get(), actionText3.get(),
                           actionText4.get(), actionText5.get(), actionText6.get()};
  for (size_t i = 0; i < 6; ++i)
    if (texts[i]) texts[i]->SetText(names[i]);
}

void QmActionInfoView::ShowInfo() {
  ShowTexts();
  Show();
}

void QmActionInfoView::SetActionStr(int position) {
  GlobalData& g = GlobalData::GetInstance();
  if (!g.playerData || position < 1 || position > static_cast<int>(PlayerData::kActionSlots)) {
    QmLog::Warning("SetActionStr: no bar position " + std::to_string(position));
    return;
  }
  auto& names = g.playerData->useActionArray;
  if (names.size() < PlayerData::kActionSlots) names.resize(PlayerData::kActionSlots);
  // Clearing must come before writing, or the new entry would be erased too. With the name at 2
  // and position 5 chosen, 2 becomes empty and 5 takes the name; what 5 held before is replaced,
  // not moved.
  for (auto& n : names)
    if (n == g.currentActionName) n.clear();
  names[static_cast<size_t>(position - 1)] = g.currentActionName;
  ShowTexts();
  if (qmActionBarView) qmActionBarView->ShowActionArray();
}

void QmActionInfoView::closeInfoView() { Close(); }

}  // namespace qmgame
